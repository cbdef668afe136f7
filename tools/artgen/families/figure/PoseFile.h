// SPDX-License-Identifier: MIT
#pragma once
// Pose files: one frame a line, "<name> x y lean bArm bElb fArm fElb bLeg bKnee fLeg fKnee"
// followed by a fixed number of words of the character's own (its tool, effects). '#' starts
// a comment line.

#include <string>
#include <vector>

#include "tools/artgen/families/figure/Figure.h"

namespace art {

struct PoseFrame {
    std::string name;
    Pose pose;
    std::vector<std::string> extra;
};

/// Throws std::runtime_error naming the line that has too few words.
std::vector<PoseFrame> readPoseFrames(const std::string& path, int extraWords);

}  // namespace art
