// SPDX-License-Identifier: MIT
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"

namespace eng {
namespace {

// An SDL stream that keeps what it is given.
size_t appendTo(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}

Sint64 sizeOf(SDL_RWops* stream) {
    return static_cast<Sint64>(
        static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1)->size());
}

int closeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

bool savePngFile(SDL_Surface* surface, const std::string& path, std::string& why) {
    if (why = whyNotAnOutputFile(path); !why.empty()) return false;
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        why = SDL_GetError();
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = sizeOf;
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = appendTo;
    stream->close = closeStream;
    stream->hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(surface, stream, 1) != 0 || bytes.empty()) {
        why = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    if (!writeFileAtomically(path, bytes)) {
        why = "the write failed (the line above says why)";
        return false;
    }
    return true;
}

}  // namespace eng
