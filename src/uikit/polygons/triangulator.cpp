/*
 * Triangulates a polygon by cutting off one corner at a time. Triangulate uses the sign of Area to
 * list the points counter-clockwise, asks Snip whether a corner can go, and removes its middle
 * point until two remain. Snip and InsideTriangle both depend on that winding.
 */
#include "uikit/polygons/triangulator.h"

#include <algorithm>
#include <limits>

#include "engine/core/text/text_format.h"
#include "uikit/polygons/triangle.h"

namespace mv8k::uikit {

std::string Triangle::ToString() const {
    return engine::text::Format("[{0}, {1}, {2}]", p1, p2, p3);
}

namespace {
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

float Triangulator::Area() const {
    const int n = static_cast<int>(mPoints.size());
    float area = 0;
    // p trails q and starts at the last point, so the closing edge counts; a counter-clockwise
    // unit square gives +1.
    for (int p = n - 1, q = 0; q < n; p = q++) area += mPoints[p].x * mPoints[q].y - mPoints[q].x * mPoints[p].y;
    return area * 0.5f;
}

bool Triangulator::InsideTriangle(glm::vec2 A, glm::vec2 B, glm::vec2 C, glm::vec2 P) {
    // Points on an edge count as inside, so they also block a cut.
    return Cross(C - B, P - B) >= 0 && Cross(B - A, P - A) >= 0 && Cross(A - C, P - C) >= 0;
}

// u, v and w are positions in V, not point indices; only the n points still in V are tested.
bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    const glm::vec2 A = mPoints[V[u]], B = mPoints[V[v]], C = mPoints[V[w]];
    // Only a strictly counter-clockwise corner is an ear.
    if (std::numeric_limits<float>::denorm_min() > (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x)) return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, mPoints[V[p]])) return false;
    }
    return true;
}

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> indices;
    const int n = static_cast<int>(mPoints.size());
    if (n < 3) return indices;
    std::vector<int> V(static_cast<std::size_t>(n));
    const bool counterClockwise = Area() > 0;
    for (int i = 0; i < n; ++i) V[i] = counterClockwise ? i : n - 1 - i;
    int nv = n;
    // Allows two rounds of attempts per cut; each success renews it for the smaller polygon.
    int budget = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (budget-- <= 0) return indices;  // not simple: what was found so far, in discovery order
        int u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        if (Snip(u, v, w, nv, V)) {
            indices.push_back(V[u]);
            indices.push_back(V[v]);
            indices.push_back(V[w]);
            // Closes the gap left by the cut corner v, keeping the order of the rest.
            for (int s = v, t = v + 1; t < nv; ++s, ++t) V[s] = V[t];
            --nv;
            budget = 2 * nv;
        }
    }
    // Flips each triple to clockwise and also reverses their order: a counter-clockwise square
    // yields 3,0,1,1,2,3 and returns 3,2,1,1,0,3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

}  // namespace mv8k::uikit
