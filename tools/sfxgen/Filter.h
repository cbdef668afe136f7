// SPDX-License-Identifier: MIT
#pragma once
// A state-variable filter whose cutoff may move every sample (sweeps for swishes and bursts).

#include <string>

namespace sfx {

enum class FilterMode { None, Lowpass, Highpass, Bandpass };

/// "none", "lowpass", "highpass" or "bandpass"; false for any other word.
bool parseFilterMode(const std::string& word, FilterMode& mode);

class Filter {
  public:
    Filter(FilterMode mode, double q) : mode_(mode), q_(q) {}

    float process(float in, double cutoff, double sampleRate);

  private:
    FilterMode mode_;
    double q_;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace sfx
