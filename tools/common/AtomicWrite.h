#pragma once
// Writing a generated file so that a reader, or a build interrupted half-way, never sees half of
// it: the bytes go to a file beside the target, which is then renamed over it.

#include <string>
#include <string_view>

namespace tools {

/// False, with nothing left beside the target, when the file cannot be written or renamed.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tools
