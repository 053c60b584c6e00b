#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/scene_behaviour.h"

namespace mv8k::race {

class Bezier;

// One sampled point of a curve.
struct BezierPoint {
    int32_t segment = 0;
    float t = 0;            // curve parameter within the segment
    glm::vec3 position{0};  // local space
    glm::vec3 tangent{0};
    float length = 0;  // distance from the previous sampled point

    // Across the curve, in its plane: tangent × x, normalised.
    glm::vec3 normal() const;
};

// Whether to emit a candidate position, given the last emitted point.
using BezierCondition = std::function<bool(const BezierPoint& last, glm::vec3 candidate)>;

// A lazy walk along a curve that emits a point whenever its condition holds, then the end point. It holds
// its curve by reference: the curve must outlive it.
class BezierSpline {
public:
    BezierSpline(const Bezier& bezier, BezierCondition condition);
    // The next point; none once the end point was given (at once for a curve without segments).
    std::optional<BezierPoint> Next();

private:
    const Bezier& _bezier;
    BezierCondition _condition;
    BezierPoint _last;
    int32_t _segment = 0;
    float _t = 0.01f;
    bool _started = false;
    bool _finished = false;
};

// A piecewise cubic curve in the level's vertical plane: points P0, C, C, P1, C, C, P2 … in local space; with
// 3n + 1 points it has n segments, and surplus points at the end are ignored. Sampling walks each segment in
// parameter steps of `step`.
class Bezier : public engine::SceneBehaviour {
public:
    static constexpr float step = 0.01f;

    std::vector<glm::vec3> points;

    int32_t segmentCount() const;
    glm::vec3 Evaluate(int32_t segment, float t) const;
    // Control point `index` in world space; SetPoint stores a world value back with its x pressed to 0.
    glm::vec3 GetPoint(int32_t index) const;
    void SetPoint(int32_t index, glm::vec3 worldValue);

    // Points spaced along local z: each segment's start, every point after more than `minSegment` of z
    // advance, and its end (so joins appear twice).
    std::vector<glm::vec3> GetPoints(float minSegment) const;
    // None for a curve without segments.
    std::optional<BezierPoint> GetFirst() const;
    // The next point farther than `distance` from `from`; none past the end.
    std::optional<BezierPoint> GetNext(const BezierPoint& from, float distance) const;
    BezierSpline GetSpline(BezierCondition condition) const;
    // A point whenever it lies more than `maxSegment` from the last, or turns more than `maxAngle` degrees
    // from its tangent.
    BezierSpline GetSpline2(float maxSegment, float maxAngle) const;
    // Alternating positions and unit directions, sampled by accumulated bend (degrees) and length.
    std::vector<glm::vec3> GetSpline2(float minSegment) const;
    // Lays all points on a straight, evenly spaced line along z from the first.
    void Clean();

    static void Describe(engine::TypeBuilder<Bezier>& type);
};

}  // namespace mv8k::race
