/*
 * Writes the bytes to a sibling ".part" file, flushes and closes it, then renames it over the
 * target.
 */
#include "tools/common/AtomicWrite.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tools {

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings out write errors while the old target is still intact.
        if (!out.flush()) {
            std::remove(part.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) std::remove(part.c_str());
    return !error;
}

}  // namespace tools
