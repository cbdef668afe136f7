// SPDX-License-Identifier: MIT
#pragma once
// How the lines of a text sit against its widest line.

namespace eng {

enum class TextAlign { Left, Center, Right };

}  // namespace eng
