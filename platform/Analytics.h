// SPDX-License-Identifier: MIT
#pragma once
// The analytics the game logs: screens and events. The default writes them to a local file;
// nothing leaves the machine.

#include <memory>
#include <string>

class Analytics {
  public:
    virtual ~Analytics() = default;

    /// The installed service; one that records nothing when none was installed.
    static Analytics& get();
    static void install(std::unique_ptr<Analytics> analytics);

    virtual void setAdvertisingIdTracking(bool enabled) = 0;
    virtual void logScreen(const std::string& name) = 0;
    virtual void logEvent(const std::string& category, const std::string& action,
                          const std::string& label, long long value) = 0;
    /// Sends (here: writes out) what has been logged so far.
    virtual void dispatchHits() = 0;
};

/// Records nothing: the --no-analytics choice.
class NoAnalytics final : public Analytics {
  public:
    void setAdvertisingIdTracking(bool) override {}
    void logScreen(const std::string&) override {}
    void logEvent(const std::string&, const std::string&, const std::string&, long long) override {}
    void dispatchHits() override {}
};
