// SPDX-License-Identifier: MIT
// What a WebDAV server answers: any bytes as a player's save object, as a save-time document and
// as a folder listing. A save object that is read is written back and read again to the same
// fields; a listing's names never reach outside the listed folder.
#include <cstdlib>
#include <string>

#include "platform/CloudSaveObject.h"
#include "platform/WebDavClient.h"
#include "tests/fuzz/FuzzPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::textOf(data, size));
    if (const auto object = cloud::readSaveObject(bytes)) {
        const auto again = cloud::readSaveObject(cloud::writeSaveObject(*object));
        if (!again || again->document != object->document || again->device != object->device ||
            again->savedAt != object->savedAt)
            std::abort();
    }
    const double when = cloud::saveTimeOf(bytes);
    if (!(when >= 0.0)) std::abort();
    for (const std::string& name : cloud::namesInListing(bytes, "/dav/yarvel-board/"))
        if (name.empty() || name.find('/') != std::string::npos || name == "..") std::abort();
    return 0;
}
