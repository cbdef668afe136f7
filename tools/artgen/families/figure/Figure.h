// SPDX-License-Identifier: MIT
#pragma once
// A small jointed figure for the game's characters (the hero and his friends): a pose of joint
// angles becomes a skeleton, and the skeleton is drawn in layers so that a character's tools
// can go between its back and front arm.

#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

namespace art {

/// Angles in degrees: 0 points straight down, 90 forward (to the right, the way characters
/// face), 180 up, -90 backward. Bends are added to the angle of the upper limb.
struct Pose {
    float x = 0, y = 0;  // body offset in pixels
    float lean = 0;      // torso tilt, positive forward
    float backArm = 0, backElbow = 0, frontArm = 0, frontElbow = 0;
    float backLeg = 0, backKnee = 0, frontLeg = 0, frontKnee = 0;
};

/// Sizes in pixels of one character.
struct Build {
    Pt feet;  // where the feet rest in the neutral pose
    float thigh = 6, shin = 6, torso = 12, upperArm = 6, forearm = 5;
    float headRadius = 6.5f;
    float limbRadius = 1.6f;
    float bellyRadius = 5.0f;
};

struct Skeleton {
    Pt hip, neck, head, shoulder;
    Pt backElbow, backHand, frontElbow, frontHand;
    Pt backKnee, backFoot, frontKnee, frontFoot;
    float lean = 0;
};

/// Colours of one character, by palette ramp and step.
struct Look {
    Rgba skin, skinShade, hair, shirt, shirtShade, pants, pantsShade, shoes;
    Rgba belt;  // clear: no belt
    std::string shirtRamp, pantsRamp;
    bool moustache = false;
    bool longHair = false;
};

Skeleton pose(const Build& build, const Pose& p);
/// The direction of an angle as a unit step.
Pt direction(float degrees);
Pt along(Pt from, float degrees, float length);

/// The arm and leg away from the viewer, one shade darker.
void drawBackLimbs(Canvas& c, const Look& look, const Build& build, const Skeleton& s);
/// Front leg, torso and head with the face.
void drawBody(Canvas& c, const Palette& pal, const Look& look, const Build& build,
              const Skeleton& s);
/// The arm nearest the viewer, with its hand.
void drawFrontArm(Canvas& c, const Look& look, const Build& build, const Skeleton& s);

/// Draws one part on a layer of its own and outlines it before it goes onto the target, so that
/// limbs crossing the body keep a line between them.
template <typename Draw>
void outlinedLayer(Canvas& target, const Palette& pal, Draw draw) {
    Canvas piece(target.width(), target.height());
    draw(piece);
    piece.outline(pal["black"]);
    target.blit(piece, 0, 0);
}

/// A motion arc (a swing's trail) round `centre`, from angle a to angle b (either order),
/// thicker in the middle.
void drawSwoosh(Canvas& c, const Palette& pal, Pt centre, float radius, float from, float to,
                float thickness);

}  // namespace art
