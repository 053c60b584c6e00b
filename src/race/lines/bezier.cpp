/*
 * Evaluates a chain of cubic Bezier segments and samples it in several ways. All curve sampling
 * works in the local space of the component; only GetPoint and SetPoint convert to and from world
 * space. Samplers walk the parameter t in small fixed steps and emit a point when a distance,
 * angle or caller-supplied condition is met. BezierSpline does the same walk lazily, one point per
 * call to Next, and keeps its position between calls.
 */
#include "race/lines/bezier.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/transform.h"

namespace mv8k::race {

namespace {

// Degrees between two vectors; 0 when either has no length.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly beyond 1, where acos would give NaN; hence the
    // clamp.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

glm::vec3 Normalized(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0);
}

}  // namespace

glm::vec3 BezierPoint::normal() const {
    // The cross product with the x axis lies in the plane of the curve: a tangent along +z gives
    // +y.
    return Normalized(glm::cross(tangent, glm::vec3(1, 0, 0)));
}

int32_t Bezier::segmentCount() const {
    const auto count = static_cast<int32_t>(points.size());
    // Neighbouring segments share an end point, so 4 points make one segment and 7 make two. With
    // 6 points the last two are ignored.
    return count < 4 ? 0 : (count - 1) / 3;
}

glm::vec3 Bezier::Evaluate(int32_t segment, float t) const {
    engine::Check(segment >= 0 && segment < segmentCount(), "Index was out of range: segment {} of {}", segment,
                  segmentCount());
    // Segment 1 uses points 3 to 6, so its start equals the end of segment 0.
    const std::size_t first = static_cast<std::size_t>(segment) * 3;
    const float u = 1 - t;
    return u * u * u * points[first] + 3 * t * u * u * points[first + 1] + 3 * t * t * u * points[first + 2] +
           t * t * t * points[first + 3];
}

glm::vec3 Bezier::GetPoint(int32_t index) const {
    engine::Check(index >= 0 && index < static_cast<int32_t>(points.size()), "Index was out of range: {}", index);
    return transform().TransformPoint(points[static_cast<std::size_t>(index)]);
}

void Bezier::SetPoint(int32_t index, glm::vec3 worldValue) {
    engine::Check(index >= 0 && index < static_cast<int32_t>(points.size()), "Index was out of range: {}", index);
    glm::vec3 local = transform().InverseTransformPoint(worldValue);
    // Keeps edited points in the local plane x = 0, whatever world position is given.
    local.x = 0;
    points[static_cast<std::size_t>(index)] = local;
}

// Both ends of each segment are emitted regardless of minSegment, so a joint between two segments
// appears twice. Progress is measured along z only, not as arc length.
std::vector<glm::vec3> Bezier::GetPoints(float minSegment) const {
    std::vector<glm::vec3> result;
    for (int32_t segment = 0; segment < segmentCount(); ++segment) {
        result.push_back(Evaluate(segment, 0));
        float t = step, advance = 0;
        while (t < 0.99f) {
            const glm::vec3 a = Evaluate(segment, t);
            t += step;
            const glm::vec3 b = Evaluate(segment, t);
            advance += b.z - a.z;
            if (advance > minSegment) {
                result.push_back(b);
                advance = 0;
            }
        }
        result.push_back(Evaluate(segment, 1));
    }
    return result;
}

std::optional<BezierPoint> Bezier::GetFirst() const {
    if (segmentCount() == 0) return std::nullopt;
    const glm::vec3 start = Evaluate(0, 0);
    // This tangent is a plain difference and is not scaled to unit length, unlike those of later
    // points; normal() and AngleBetween divide the length out.
    return BezierPoint{0, 0, start, Evaluate(0, step) - start, 0};
}

std::optional<BezierPoint> Bezier::GetNext(const BezierPoint& from, float distance) const {
    if (from.segment < 0 || from.segment >= segmentCount()) return std::nullopt;
    int32_t segment = from.segment;
    float t = from.t;
    glm::vec3 p;
    do {
        t += step;
        if (t >= 1) {
            if (segment == segmentCount() - 1) return std::nullopt;
            ++segment;
            // The overshoot carries into the next segment, so the step stays even in t across a
            // joint.
            t -= 1;
        }
        // Distance is the straight line from the starting point, not the length along the curve.
        // At least one step is taken, even for a distance of 0.
        p = Evaluate(segment, t);
    } while (glm::distance(p, from.position) <= distance);
    return BezierPoint{segment, t, p, Normalized(p - Evaluate(segment, t - step)), glm::distance(p, from.position)};
}

BezierSpline Bezier::GetSpline(BezierCondition condition) const {
    return BezierSpline(*this, std::move(condition));
}

BezierSpline Bezier::GetSpline2(float maxSegment, float maxAngle) const {
    // The limits are captured by value because the condition is kept in the returned spline and
    // runs after this call has ended.
    return GetSpline([maxSegment, maxAngle](const BezierPoint& last, glm::vec3 candidate) {
        const glm::vec3 way = candidate - last.position;
        return glm::length(way) > maxSegment || AngleBetween(last.tangent, way) > maxAngle;
    });
}

// The result alternates position and unit tangent, so its size is even and readers must take
// entries in pairs.
std::vector<glm::vec3> Bezier::GetSpline2(float minSegment) const {
    std::vector<glm::vec3> result;
    for (int32_t segment = 0; segment < segmentCount(); ++segment) {
        result.push_back(Evaluate(segment, 0));
        result.push_back(Normalized(Evaluate(segment, step) - Evaluate(segment, 0)));
        float bend = 0, length = 0, t = step;
        while (t < 0.99f) {
            const glm::vec3 a = Evaluate(segment, t - step);
            const glm::vec3 b = Evaluate(segment, t);
            t += step;
            const glm::vec3 c = Evaluate(segment, t);
            length += glm::distance(c, b);
            bend += 180 - AngleBetween(a - b, c - b);  // the turn at b
            // A sharp bend is emitted at once, a gentle one only after enough length. With turns
            // of 4 degrees per step, a point comes at the third (12), or at the second (8) if the
            // length already exceeds minSegment.
            if (bend > 10 || (length > minSegment && bend > 5)) {
                result.push_back(c);
                result.push_back(Normalized(c - b));
                bend = length = 0;
            }
        }
        result.push_back(Evaluate(segment, 1));
        result.push_back(Normalized(Evaluate(segment, 1) - Evaluate(segment, 0.99f)));
    }
    return result;
}

void Bezier::Clean() {
    if (points.empty()) return;
    const float spacing = (points.back().z - points.front().z) / static_cast<float>(points.size());
    // The first point stays; the others take its x and y and line up along z, so all curvature is
    // lost.
    for (std::size_t i = 1; i < points.size(); ++i) points[i] = points[i - 1] + glm::vec3(0, 0, spacing);
}

void Bezier::Describe(engine::TypeBuilder<Bezier>& type) {
    type.Base<engine::SceneBehaviour>().Field("points", &Bezier::points).Method("Clean", &Bezier::Clean);
}

BezierSpline::BezierSpline(const Bezier& bezier, BezierCondition condition)
    : _bezier(bezier), _condition(std::move(condition)) {}

// The first call gives the start of the curve, later calls give each point the condition accepts,
// and the end is always given last, whether or not the condition would accept it. After that, or
// on a curve without segments, every call returns nothing.
std::optional<BezierPoint> BezierSpline::Next() {
    if (_finished) return std::nullopt;
    if (!_started) {
        _started = true;
        auto first = _bezier.GetFirst();
        if (!first) {
            _finished = true;
            return std::nullopt;
        }
        _last = *first;
        return _last;
    }
    const int32_t lastSegment = _bezier.segmentCount() - 1;
    for (;;) {
        _t += Bezier::step;
        if (_t >= 1) {
            if (_segment == lastSegment) {
                _finished = true;
                const glm::vec3 end = _bezier.Evaluate(_segment, 1);
                return BezierPoint{_segment, 1, end, Normalized(end - _bezier.Evaluate(_segment, 0.99f)),
                                   glm::distance(end, _last.position)};
            }
            ++_segment;
            _t -= 1;
            // Stepping once more before sampling keeps _t - step, used for the tangent below,
            // inside the new segment.
            continue;
        }
        const glm::vec3 p = _bezier.Evaluate(_segment, _t);
        // Without a condition no inner point is accepted, so only the start and the end come out.
        if (!_condition || !_condition(_last, p)) continue;
        // The right side is computed in full before the assignment, so the distance is still
        // measured from the previous point.
        _last = BezierPoint{_segment, _t, p, Normalized(p - _bezier.Evaluate(_segment, _t - Bezier::step)),
                            glm::distance(p, _last.position)};
        return _last;
    }
}

}  // namespace mv8k::race
