// SPDX-License-Identifier: MIT
#pragma once
// Small value types shared by the whole engine: points, sizes, rectangles, colours, transforms.
// Coordinates are design units, origin bottom left, y up; angles are degrees, clockwise positive.

#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// Expects sizes of zero or more: with a negative width maxX falls below minX and no point is
// inside. A rectangle of zero size still contains its own origin.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }
    /// Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates it. Touching edges leave no gap, so a box
        // from x 0 to 10 meets one that starts at 10, if they also meet in y.
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa = 255)
        : r(pr), g(pg), b(pb), a(pa) {}
    // Not explicit, so a Color3B can be given where a Color4B is wanted; it comes out opaque.
    constexpr Color4B(Color3B c, std::uint8_t pa = 255) : r(c.r), g(c.g), b(c.b), a(pa) {}
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

/// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults are the identity, which leaves each point where it is.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This transform after `parent`: first this, then parent.
    constexpr Affine then(const Affine& p) const {
        // Order matters. Scaling by 2 and then moving by 10 takes x = 3 to 16; moving by 10 first
        // and then scaling by 2 takes it to 26, because the parent's scale also applies to this
        // transform's tx.
        return {p.a * a + p.c * b, p.b * a + p.d * b,          p.a * c + p.c * d,
                p.b * c + p.d * d, p.a * tx + p.c * ty + p.tx, p.b * tx + p.d * ty + p.ty};
    }
    Affine inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane, such as a scale of 0, has no inverse; the identity
        // is returned, so callers get no sign of failure.
        if (det == 0.f) return {};
        const float inv = 1.f / det;
        // The last two terms undo the translation in the inverted axes. For a scale of 2 and tx =
        // 10, det is 4, the new a is 0.5 and the new tx is -5, so 16 goes back to 3.
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    /// The upright rectangle that holds the box (0, 0)-(size) once transformed.
    constexpr Rect boundsOf(Size size) const {
        // All four corners are needed, since a rotation or flip can make a different one the
        // lowest or highest. With a = 0, b = 1, c = -1, d = 0, a 4 by 2 box spans x from -2 to 0
        // and y from 0 to 4, giving {-2, 0, 2, 4}.
        const Vec2 corners[4] = {apply({0.f, 0.f}), apply({size.width, 0.f}),
                                 apply({0.f, size.height}), apply({size.width, size.height})};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec2& p : corners) {
            minX = p.x < minX ? p.x : minX;
            maxX = p.x > maxX ? p.x : maxX;
            minY = p.y < minY ? p.y : minY;
            maxY = p.y > maxY ? p.y : maxY;
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace eng
