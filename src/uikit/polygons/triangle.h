#pragma once

#include <string>

namespace mv8k::uikit {

// Three vertex indices of a polygon's triangle, in drawing order.
struct Triangle {
    int p1 = 0, p2 = 0, p3 = 0;

    Triangle() = default;
    Triangle(int a, int b, int c) : p1(a), p2(b), p3(c) {}

    // Shifts this triangle's indices by `offset` and returns the result.
    Triangle AddOffset(int offset) {
        p1 += offset;
        p2 += offset;
        p3 += offset;
        return *this;
    }
    std::string ToString() const;

    friend constexpr bool operator==(const Triangle&, const Triangle&) = default;
};

}  // namespace mv8k::uikit
