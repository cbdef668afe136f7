// SPDX-License-Identifier: MIT
#pragma once
// Text that echoes what came from outside (a flag, a script line, a file name, a saved key) shown
// safely on a terminal: control bytes become visible escapes, so input can neither move the
// cursor nor clear the screen nor hide itself.

#include <string>
#include <string_view>

namespace eng {

/// `text` with every byte below 0x20 and DEL written as \xNN; the rest, UTF-8 included, as it
/// stands.
std::string printable(std::string_view text);

}  // namespace eng
