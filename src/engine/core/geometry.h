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
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // Setting a minimum keeps the maximum.
    void SetXMin(float value) {
        width += x - value;
        x = value;
    }
    void SetYMin(float value) {
        height += y - value;
        y = value;
    }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace mv8k::engine
