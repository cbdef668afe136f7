// SPDX-License-Identifier: MIT
// A web page has no desktop keyring: a data folder there is never connected, and if one were,
// its password would go to the file beside the account.
#include "platform/Keyring.h"

namespace keyring {

Status store(const std::string&, const std::string&, const std::string&, const std::string&,
             std::string*, std::chrono::milliseconds) {
    return Status::absent;
}

Status lookup(const std::string&, std::string&, std::string*, std::chrono::milliseconds) {
    return Status::absent;
}

Status clear(const std::string&, std::string*, std::chrono::milliseconds) {
    return Status::absent;
}

}  // namespace keyring
