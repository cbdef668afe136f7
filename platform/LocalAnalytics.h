// SPDX-License-Identifier: MIT
#pragma once
// Analytics kept on this machine: one JSON object a line in analytics.jsonl of the data folder.

#include <string>
#include <vector>

#include "platform/Analytics.h"

class LocalAnalytics final : public Analytics {
  public:
    /// `path` is the file the lines are appended to.
    explicit LocalAnalytics(std::string path);
    ~LocalAnalytics() override;

    void setAdvertisingIdTracking(bool enabled) override;
    void logScreen(const std::string& name) override;
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  long long value) override;
    void dispatchHits() override;

  private:
    void record(std::string line);

    std::string path_;
    std::vector<std::string> pending_;
};
