// SPDX-License-Identifier: MIT
#pragma once
// The editable source of a data table (assets/tables/*.csv) against the plain text that gets
// packed. A source is a text file and ends with one line feed; the packed text has no line
// break after its last row. Pack then unpack gives the source back byte for byte.

#include <string>
#include <string_view>

/// The text to pack: the source without its final line feed.
std::string plainFromSource(std::string_view source);
/// The source form of an unpacked text: the text and one line feed.
std::string sourceFromPlain(std::string_view plain);
