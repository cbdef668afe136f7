// SPDX-License-Identifier: MIT
#pragma once
// A floating amount that hits of one source in quick succession add to, instead of each raising
// a label of its own; and the cap that keeps only a handful of them alive on the field at once.

#include <cstdint>
#include <string>

#include "core/BigInteger.h"
#include "engine/scene/Label.h"

class SummedLabel : public eng::Label {
  public:
    /// While this long has not passed since a label was made, amounts of its source add to it.
    static constexpr float kMergeSeconds = 0.35f;
    /// The oldest label of a family fades out this fast when a new one needs its place.
    static constexpr float kEarlyFadeSeconds = 0.15f;

    /// `source` names who it counts for (hits of one kind, a coin burst); `family` which labels
    /// share one cap; `format` the text around the amount ("%s", or empty for the amount alone).
    static SummedLabel* create(const eng::LabelDef& def, int family, int source, std::string format,
                               const BigInteger& amount);

    /// The label of `source` under `parent` still taking amounts, or nullptr.
    static SummedLabel* takingAmounts(const eng::Node* parent, int family, int source);
    /// Fades out the oldest labels of `family` under `parent` early, until fewer than `most`
    /// are left to stay.
    static void makeRoom(const eng::Node* parent, int family, int most);

    SummedLabel(const eng::LabelDef& def, int family, int source, std::string format,
                const BigInteger& amount);

    /// Adds `amount` to the shown sum.
    void add(const BigInteger& amount);
    const BigInteger& sum() const { return sum_; }
    int family() const { return family_; }
    int source() const { return source_; }
    bool isLeaving() const { return leaving_; }

  private:
    void showSum();
    void leaveEarly();

    int family_;
    int source_;
    std::string format_;
    BigInteger sum_;
    /// Order of making, oldest first: children are kept by z-order, not by age.
    std::uint64_t born_;
    bool leaving_ = false;

    static inline std::uint64_t labelsMade_ = 0;
};
