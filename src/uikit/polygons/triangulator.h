#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace mv8k::uikit {

// Cuts a simple polygon (closed, not self-intersecting, either winding) into triangles by ear clipping.
class Triangulator {
public:
    explicit Triangulator(std::span<const glm::vec2> points) : mPoints(points.begin(), points.end()) {}

    // Three indices per triangle, each triangle clockwise; empty below three points. A polygon that is not
    // simple gives the triangles found before the attempts ran out.
    std::vector<int> Triangulate() const;

private:
    float Area() const;
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
    static bool InsideTriangle(glm::vec2 A, glm::vec2 B, glm::vec2 C, glm::vec2 P);

    std::vector<glm::vec2> mPoints;
};

}  // namespace mv8k::uikit
