/*
 * Plain value types for colours, rectangles, boxes and rays. Rect stores a corner and a size,
 * Bounds a centre and half sizes, so their edges are computed on each call and the setters convert
 * back.
 */
#pragma once

#include <glm/glm.hpp>

namespace mv8k::engine {

// Linear colour channels from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// An axis-aligned rectangle; y grows upward.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 point) const {
        // The minimum edges are inside and the maximum edges outside, so a point on the border of
        // two adjoining rectangles belongs to one: with x 0 and width 10, 0 is in and 10 is not.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // Setting a minimum keeps the maximum.
    void SetXMin(float value) {
        // The size changes first because it needs the old x: from x 2 and width 5, a minimum of 4
        // gives width 3, and the maximum stays 7.
        width += x - value;
        x = value;
    }
    void SetYMin(float value) {
        height += y - value;
        y = value;
    }
    // The minimum stays; a value below it makes the width negative.
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// An axis-aligned box by its centre and half sizes.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    void Encapsulate(glm::vec3 point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    bool Contains(glm::vec3 point) const {
        // Unlike Rect, points on the maximum faces count as inside.
        return glm::all(glm::lessThanEqual(min(), point)) && glm::all(glm::lessThanEqual(point, max()));
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// A half line from an origin along a direction of length one.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace mv8k::engine
