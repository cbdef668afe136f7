// SPDX-License-Identifier: MIT
#pragma once
// Analytics that keep every event a test's game logs, and count the dispatches.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Analytics.h"

struct LoggedEvent {
    std::string category, action, label;
    long long value;
    friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

class RecordingAnalytics final : public Analytics {
  public:
    // Both arguments are kept by reference, so they must outlive this object.
    explicit RecordingAnalytics(std::vector<LoggedEvent>& events, int& dispatches)
        : events_(events), dispatches_(dispatches) {}
    void setAdvertisingIdTracking(bool) override {}
    void logScreen(const std::string&) override {}
    void logEvent(const std::string& c, const std::string& a, const std::string& l,
                  long long v) override {
        events_.push_back({c, a, l, v});
        // The event is stored first, and the callback's reference points into the vector, valid
        // until it next grows.
        if (onEvent_) onEvent_(events_.back());
    }
    /// Called with each event as it is logged.
    void setOnEvent(std::function<void(const LoggedEvent&)> onEvent) {
        onEvent_ = std::move(onEvent);
    }
    void dispatchHits() override { ++dispatches_; }

  private:
    std::vector<LoggedEvent>& events_;
    int& dispatches_;
    std::function<void(const LoggedEvent&)> onEvent_;
};
