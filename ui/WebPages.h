// SPDX-License-Identifier: MIT
#pragma once
// The web pages the options and the review popup open. They are settings of the build (empty by
// default); with no address the button only closes what it belongs to.

#include <string>

namespace webpage {
/// The maker's page of other games.
std::string moreGames();
/// The store's rating page of this game (the options' special button).
std::string rating();
/// The store's review page of this game (the review popup).
std::string review();
}  // namespace webpage
