// SPDX-License-Identifier: MIT
#pragma once
// Names the app for one scope, as the game does at start, and takes the name back at the end.

#include "engine/base/AppIdentity.h"

class ScopedAppIdentity {
  public:
    explicit ScopedAppIdentity(eng::AppIdentity identity) : saved_(eng::appIdentity()) {
        eng::setAppIdentity(std::move(identity));
    }
    ~ScopedAppIdentity() { eng::setAppIdentity(saved_); }
    ScopedAppIdentity(const ScopedAppIdentity&) = delete;
    ScopedAppIdentity& operator=(const ScopedAppIdentity&) = delete;

  private:
    eng::AppIdentity saved_;
};
