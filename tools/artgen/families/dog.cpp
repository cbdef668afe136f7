// SPDX-License-Identifier: MIT
// The dog's fifty frames (idle, walk, run, bark and the sit, hop, nap and scratch ranges), each a
// pose from assets/art/dog/poses.txt drawn on one small dog.

// artgen uses: tools/artgen/families/figure

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "core/MathUtil.h"
#include "tools/artgen/DataLines.h"
#include "tools/artgen/Registry.h"
#include "tools/artgen/Shading.h"
#include "tools/artgen/families/figure/Effects.h"
#include "tools/artgen/families/figure/Figure.h"

namespace {

using namespace art;

constexpr int kWidth = 32, kHeight = 24;
constexpr float kGround = 22;  // feet on this row; the outline below is the image's last row

// One line of the pose file. A positive y lowers the body, tilt is in degrees and raises the
// front, and headX and headY shift the head on top of both. An unknown word in pose, face or fx
// means a standing dog, open eyes with a shut mouth, or no effect.
struct DogPose {
    std::string name;
    float y = 0, tilt = 0, headX = 0, headY = 0, tail = 0;
    float legs[4] = {0, 0, 0, 0};  // front near, front far, back near, back far
    std::string pose, face, fx;
};

std::vector<DogPose> readDogPoses(const std::string& path) {
    std::vector<DogPose> poses;
    for (const auto& [number, line] : readDataLines(path)) {
        std::istringstream w(line);
        DogPose d;
        if (!(w >> d.name >> d.y >> d.tilt >> d.headX >> d.headY >> d.tail >> d.legs[0] >>
              d.legs[1] >> d.legs[2] >> d.legs[3] >> d.pose >> d.face >> d.fx))
            throw std::runtime_error(path + ":" + std::to_string(number) + ": expected 13 words");
        poses.push_back(d);
    }
    return poses;
}

struct Parts {
    Rgba fur, furShade, cream, ear, black, white;
};

// A point of the body, raised at the front by the tilt around the body's middle.
Pt onBody(const DogPose& d, float x, float y) {
    // Only y changes, a shear rather than a turn, so x positions hold at any tilt. With tilt 10
    // and y 0 the shoulder (19, 16) rises to 15.13 and the hip (9, 16) sinks to 16.87.
    const float cx = 14, cy = 15 + d.y;
    const float a = d.tilt * vuxutil::Math::kDegreesToRadians;
    return {x, cy + (y - 15) - (x - cx) * std::sin(a)};
}

void drawLeg(Canvas& c, Pt top, float angle, float length, Rgba colour, Rgba paw) {
    const Pt foot = along(top, angle, length);
    c.thickLine(top, foot, 1.1f, colour);
    c.fillEllipse({foot.x + 0.6f, foot.y}, 1.5f, 1.0f, paw);
}

Canvas drawDog(const Palette& pal, const DogPose& d) {
    const Parts p{pal["tan"], pal["brown"], pal["cream"], pal["brown"], pal["black"], pal["white"]};
    Canvas c(kWidth, kHeight);
    const bool sit = d.pose == "sit", lie = d.pose == "lie";
    const Pt shoulder = onBody(d, 19, 16), hip = onBody(d, 9, 16);
    // Legs keep their length: in a hop they leave the ground, lying low they fold.
    constexpr float kLeg = kGround - 16.5f;
    // kLeg is 5.5, just what a level dog with y 0 needs. At tilt 10 the front would need 6.37 but
    // stays at 5.5, so the paw lifts, while the back is cut to 4.63.
    const float frontLength = std::min(kLeg, kGround - shoulder.y - 0.5f);
    const float backLength = std::min(kLeg, kGround - hip.y - 0.5f);
    // Far legs first, a shade darker.
    Canvas far(kWidth, kHeight);
    if (!lie) {
        drawLeg(far, {shoulder.x - 1, shoulder.y}, d.legs[1], frontLength, p.furShade, p.furShade);
        if (!sit) drawLeg(far, {hip.x + 1, hip.y}, d.legs[3], backLength, p.furShade, p.furShade);
    }
    far.outline(p.black);
    c.blit(far, 0, 0);
    // Tail.
    Canvas body(kWidth, kHeight);
    const Pt tailRoot = onBody(d, 6.5f, 13.5f);
    const Pt tailTip = along(tailRoot, -90 + d.tail, 5.5f);
    body.thickLine(tailRoot, {(tailRoot.x + tailTip.x) / 2 - 0.5f, (tailRoot.y + tailTip.y) / 2},
                   1.3f, p.fur);
    body.thickLine({(tailRoot.x + tailTip.x) / 2 - 0.5f, (tailRoot.y + tailTip.y) / 2}, tailTip,
                   1.0f, p.fur);
    body.set(static_cast<int>(tailTip.x), static_cast<int>(tailTip.y), p.cream);
    // Body and belly.
    const Pt middle = onBody(d, 14, 15);
    if (lie) {
        // Lying, the body is placed from the ground, so y and tilt do not move it; they still move
        // the head and the tail root.
        body.fillEllipse({middle.x, kGround - 3.2f}, 8.0f, 3.6f, p.fur);
        body.fillEllipse({middle.x + 1, kGround - 1.5f}, 5.5f, 1.6f, p.cream);
        body.fillEllipse({24.5f, kGround - 0.6f}, 3.2f, 1.0f, p.fur);
    } else {
        body.fillEllipse(middle, 7.5f, 4.2f, p.fur);
        body.fillEllipse({middle.x + 1, middle.y + 2.2f}, 5.0f, 1.6f, p.cream);
    }
    if (sit) {
        body.fillEllipse({hip.x + 1, kGround - 3}, 4.0f, 3.2f, p.fur);
        body.fillEllipse({hip.x + 4.5f, kGround - 0.5f}, 2.2f, 1.0f, p.fur);
    }
    // Shaded before the near legs and head cover part of the body, so the rim follows the body's
    // own shape.
    shadeRegion(body, p.fur, pal.ramp("brown"), 1, 1);
    // Near legs.
    if (!lie) {
        drawLeg(body, shoulder, d.legs[0], frontLength, p.fur, p.cream);
        if (!sit) drawLeg(body, hip, d.legs[2], backLength, p.fur, p.cream);
        // A sitting dog's near hind leg is drawn only when its angle is not 0. It starts at the
        // haunch and has a fixed length, not backLength.
        if (sit && d.legs[2] != 0)
            drawLeg(body, {hip.x + 2, kGround - 4}, 180 - d.legs[2], 4.5f, p.fur, p.cream);
    }
    // Head: skull, muzzle, ear, collar.
    const float lowered = lie ? 4.0f : 0.0f;
    // The tilt is taken at x 22.5, well ahead of the body's middle, so tilt 10 lifts the head by
    // 1.48 pixels. The features below are placed from this point and follow it.
    const Pt head{22.5f + d.headX, onBody(d, 22.5f, 10).y + d.headY + lowered};
    body.fillEllipse({head.x - 2.5f, head.y + 3.2f}, 2.4f, 2.2f, p.fur);  // neck
    body.fillEllipse(head, 4.0f, 3.6f, p.fur);
    body.fillEllipse({head.x + 3.6f, head.y + 1.5f}, 2.6f, 1.8f, p.cream);
    // Takes the pixels that still have the plain fur colour, so the near legs get their rim here,
    // together with the head.
    shadeRegion(body, p.fur, pal.ramp("brown"), 1, 1);
    // Tail, body, near legs and head share this layer, so the outline runs around them as one
    // shape with no black line between them. The far legs and the ear have layers and outlines of
    // their own.
    body.outline(p.black);
    c.blit(body, 0, 0);
    // Ear over the outline of the head, floppy.
    Canvas ear(kWidth, kHeight);
    ear.fillPolygon({{head.x - 2.0f, head.y - 3},
                     {head.x, head.y - 3.2f},
                     {head.x - 0.8f, head.y + 1.0f},
                     {head.x - 2.2f, head.y + 0.2f}},
                    p.ear);
    ear.outline(p.black);
    c.blit(ear, 0, 0);
    // Collar with its tag.
    c.line({head.x - 4.0f, head.y + 2.5f}, {head.x - 1.5f, head.y + 3.8f}, pal["red"]);
    c.set(static_cast<int>(head.x - 2), static_cast<int>(head.y + 4.5f), pal["gold"]);
    // Face.
    const int ex = static_cast<int>(head.x + 1.5f), ey = static_cast<int>(head.y - 1);
    if (d.face == "blink") {
        c.set(ex, ey + 1, p.black), c.set(ex + 1, ey + 1, p.black);
    } else if (d.face == "closed") {
        c.set(ex, ey + 1, p.black), c.set(ex + 1, ey + 1, p.black), c.set(ex - 1, ey, p.black);
    } else {
        // The faces bark and pant end here too, as they only choose a mouth further down.
        c.set(ex, ey, p.black), c.set(ex, ey + 1, p.black), c.set(ex + 1, ey, p.white),
            c.set(ex + 1, ey + 1, p.black);
    }
    const int nx = static_cast<int>(head.x + 6), ny = static_cast<int>(head.y + 0.5f);
    c.set(nx, ny, p.black), c.set(nx - 1, ny, p.black), c.set(nx, ny + 1, p.black);
    if (d.face == "bark") {
        c.fillPolygon({{head.x + 2.5f, head.y + 2.5f},
                       {head.x + 6.5f, head.y + 2.0f},
                       {head.x + 5.5f, head.y + 4.5f}},
                      p.black);
        c.set(static_cast<int>(head.x + 4), static_cast<int>(head.y + 3), pal["red"]);
    } else if (d.face == "pant") {
        c.set(static_cast<int>(head.x + 4), static_cast<int>(head.y + 3), p.black);
        c.set(static_cast<int>(head.x + 5), static_cast<int>(head.y + 3), pal["pink"]);
        c.set(static_cast<int>(head.x + 5), static_cast<int>(head.y + 4), pal["pink"]);
    } else {
        c.set(static_cast<int>(head.x + 4), static_cast<int>(head.y + 3), p.black);
        c.set(static_cast<int>(head.x + 5), static_cast<int>(head.y + 3), p.black);
    }
    if (d.fx == "bark") {
        // Each pass draws one arc open toward the mouth, the second two pixels further out. They
        // depend on fx and not on the face, so a frame can open the mouth without them.
        for (int i = 0; i < 2; ++i) {
            const float x = head.x + 8 + static_cast<float>(i) * 2;
            c.line({x, head.y - 1.5f}, {x + 1, head.y - 0.5f}, p.white);
            c.line({x + 1, head.y + 1.5f}, {x, head.y + 2.5f}, p.white);
            c.set(static_cast<int>(x + 1), static_cast<int>(head.y + 0.5f), p.white);
        }
    }
    if (d.fx == "zz") {
        // A Z three pixels wide and high, with a small block up and to the right. A lying head at
        // y 14 puts its top stroke at y 6.
        const int zx = static_cast<int>(head.x) - 2, zy = static_cast<int>(head.y) - 8;
        c.line({static_cast<float>(zx), static_cast<float>(zy)},
               {static_cast<float>(zx + 2), static_cast<float>(zy)}, p.white);
        c.line({static_cast<float>(zx + 2), static_cast<float>(zy)},
               {static_cast<float>(zx), static_cast<float>(zy + 2)}, p.white);
        c.line({static_cast<float>(zx), static_cast<float>(zy + 2)},
               {static_cast<float>(zx + 2), static_cast<float>(zy + 2)}, p.white);
        c.set(zx + 4, zy - 2, p.white), c.set(zx + 5, zy - 2, p.white),
            c.set(zx + 4, zy - 1, p.white), c.set(zx + 5, zy - 1, p.white);
    }
    // The seed comes from the tilt, so frames with the same whole degrees of tilt get the same
    // one.
    if (d.fx == "dust") drawDust(c, pal, {hip.x - 3, kGround + 1}, static_cast<int>(d.tilt) + 50);
    return c;
}

}  // namespace

ARTGEN_FAMILY(dog) {
    // The whole file is read before the first image is drawn, so a bad line stops the family with
    // nothing emitted.
    for (const DogPose& d : readDogPoses(art.source("dog/poses.txt")))
        art.emit("Dog", d.name, drawDog(art.pal, d), 16.0f);
}
