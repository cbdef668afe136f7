// SPDX-License-Identifier: MIT
#include "engine/base/AppIdentity.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace eng {
namespace {

AppIdentity& current() {
    static AppIdentity identity;
    return identity;
}

}  // namespace

void setAppIdentity(AppIdentity identity) {
    current() = std::move(identity);
    const std::string& variable = current().logVariable;
    const char* level = variable.empty() ? nullptr : std::getenv(variable.c_str());
    setLogLevel(level ? logLevelNamed(level) : LogLevel::Info);
}

const AppIdentity& appIdentity() {
    return current();
}

}  // namespace eng
