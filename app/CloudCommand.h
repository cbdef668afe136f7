// SPDX-License-Identifier: MIT
#pragma once
// `yarvel cloud ...`: connecting a data folder to a WebDAV folder and moving the save to and
// from it by hand, with the same conditional requests the game makes.

#include <iosfwd>
#include <string>
#include <vector>

namespace eng::cli {
class Command;
}

void addCloudCommand(eng::cli::Command& parent, std::ostream& out, std::ostream& err);

/// `yarvel cloud WORDS...` on its own, for tests.
int runCloudCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
