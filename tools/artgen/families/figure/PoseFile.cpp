// SPDX-License-Identifier: MIT
#include "tools/artgen/families/figure/PoseFile.h"

#include <sstream>
#include <stdexcept>

#include "tools/artgen/DataLines.h"

namespace art {

std::vector<PoseFrame> readPoseFrames(const std::string& path, int extraWords) {
    std::vector<PoseFrame> frames;
    for (const auto& [number, line] : readDataLines(path)) {
        std::istringstream w(line);
        PoseFrame f;
        w >> f.name;
        Pose& p = f.pose;
        bool ok =
            static_cast<bool>(w >> p.x >> p.y >> p.lean >> p.backArm >> p.backElbow >> p.frontArm >>
                              p.frontElbow >> p.backLeg >> p.backKnee >> p.frontLeg >> p.frontKnee);
        // On success `extra` holds exactly `extraWords` entries, so callers can index it directly.
        for (int i = 0; ok && i < extraWords; ++i) {
            std::string word;
            ok = static_cast<bool>(w >> word);
            f.extra.push_back(word);
        }
        if (!ok)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": expected " +
                                     std::to_string(12 + extraWords) + " words");
        frames.push_back(f);
    }
    return frames;
}

}  // namespace art
