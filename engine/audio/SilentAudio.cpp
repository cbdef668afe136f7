// SPDX-License-Identifier: MIT
#include "engine/audio/SilentAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/SoundLength.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

namespace {

// Enough for an ID3 tag of cover-less text and the first MPEG frame, where an encoder states the
// frame count: a track's length from one short read instead of megabytes.
constexpr std::size_t kHeadBytes = 16 * 1024;

double measureFile(std::string_view file) {
    const std::string path = FileUtils::instance().fullPathFor(file);
    // Only a regular file has a size; a folder, FIFO or device goes to the careful whole read.
    std::error_code error;
    // A failed file_size returns the largest possible value, which would pass the size test below,
    // so `error` has to be checked as well.
    const std::uintmax_t size = path.empty() ? 0 : std::filesystem::file_size(path, error);
    if (!path.empty() && !error && size > kHeadBytes) {
        std::vector<std::uint8_t> head(kHeadBytes);
        std::ifstream in(path, std::ios::binary);
        in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
        // Shrinks the buffer to what was really read, possibly nothing, so that no zero filler is
        // parsed as sound.
        head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        // No answer from the head, as for a WAV file, falls through to reading the whole file.
        if (const auto seconds = soundLengthFromHead(head, size)) return *seconds;
    }
    return measureSoundLength(FileUtils::instance().readBytes(file));
}

}  // namespace

double SilentAudio::lengthOf(std::string_view file) {
    if (auto it = lengths_.find(file); it != lengths_.end()) return it->second;
    const double seconds = measureFile(file);
    if (seconds <= 0.0)
        logWarn("audio", "no playable sound in ", file,
                FileUtils::instance().exists(file) ? "" : ": not found in the search folders");
    // Zero is cached too, so a missing file warns once.
    lengths_.emplace(std::string(file), seconds);
    return seconds;
}

void SilentAudio::playMusic(std::string_view file, bool loop) {
    // Recorded even when the file has no length: currentMusic() then names the track while
    // isMusicPlaying() is false.
    track_ = file;
    trackLength_ = lengthOf(file);
    position_ = 0.0;
    loop_ = loop;
    playing_ = trackLength_ > 0.0;
}

void SilentAudio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
}

void SilentAudio::playEffect(std::string_view file, const EffectParams&) {
    if (isPaused() || lengthOf(file) <= 0.0) return;
    auto it = effectPlays_.find(file);
    if (it == effectPlays_.end()) it = effectPlays_.emplace(std::string(file), 0).first;
    ++it->second;
}

void SilentAudio::setEffectVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.f, 1.f);
}

int SilentAudio::effectPlays(std::string_view file) const {
    const auto it = effectPlays_.find(file);
    return it == effectPlays_.end() ? 0 : it->second;
}

void SilentAudio::update(double dt) {
    if (!playing_ || isPaused() || dt <= 0.0) return;
    position_ += dt;
    if (position_ < trackLength_) return;
    if (loop_) {
        position_ = std::fmod(position_, trackLength_);
    } else {
        position_ = trackLength_;
        playing_ = false;
    }
}

}  // namespace eng
