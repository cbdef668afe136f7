// SPDX-License-Identifier: MIT
#include "battle/SummedLabel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/BigNum.h"
#include "core/FillText.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int kMergeWindowTag = 0x5e11;
}  // namespace

SummedLabel* SummedLabel::create(const eng::LabelDef& def, int family, int source,
                                 std::string format, const BigInteger& amount) {
    return eng::autoreleased<SummedLabel>(def, family, source, std::move(format), amount);
}

SummedLabel::SummedLabel(const eng::LabelDef& def, int family, int source, std::string format,
                         const BigInteger& amount)
    : eng::Label(def),
      family_(family),
      source_(source),
      format_(std::move(format)),
      sum_(amount),
      born_(++labelsMade_) {
    showSum();
    eng::Action* window = eng::DelayTime::create(kMergeSeconds);
    window->setTag(kMergeWindowTag);
    runAction(window);
}

SummedLabel* SummedLabel::takingAmounts(const eng::Node* parent, int family, int source) {
    if (!parent) return nullptr;
    for (const auto& child : parent->getChildren()) {
        auto* label = dynamic_cast<SummedLabel*>(child.get());
        if (label && label->family_ == family && label->source_ == source && !label->leaving_ &&
            label->getActionByTag(kMergeWindowTag))
            return label;
    }
    return nullptr;
}

void SummedLabel::makeRoom(const eng::Node* parent, int family, int most) {
    if (!parent || most < 1) return;
    std::vector<SummedLabel*> staying;
    for (const auto& child : parent->getChildren()) {
        auto* label = dynamic_cast<SummedLabel*>(child.get());
        if (label && label->family_ == family && !label->leaving_) staying.push_back(label);
    }
    std::sort(staying.begin(), staying.end(),
              [](const SummedLabel* a, const SummedLabel* b) { return a->born_ < b->born_; });
    const std::size_t keep = static_cast<std::size_t>(most - 1);
    for (std::size_t i = 0; i + keep < staying.size(); ++i) staying[i]->leaveEarly();
}

void SummedLabel::add(const BigInteger& amount) {
    sum_ += amount;
    showSum();
}

void SummedLabel::showSum() {
    const std::string amount = vuxutil::BigNum::getString(sum_);
    setString(format_.empty() ? amount : fillText(format_, {amount}));
}

void SummedLabel::leaveEarly() {
    leaving_ = true;
    stopAllActions();
    runAction(eng::Sequence::create(
        {eng::FadeOut::create(kEarlyFadeSeconds), eng::RemoveSelf::create()}));
}
