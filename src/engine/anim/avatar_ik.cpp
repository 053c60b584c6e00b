/*
 * Poses bones by writing world rotations, so bone lengths stay as they are. SolveTwoBoneIK finds
 * the middle joint with the law of cosines, then turns the upper bone and after it the lower one,
 * while TurnToward aims a single forward axis. Both build their turns with RotationBetween and
 * leave the bones alone when a length is too small to give a direction.
 */
#include "engine/anim/avatar_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace mv8k::engine {

namespace {

constexpr float epsilon = 1e-6f;

glm::vec3 Perpendicular(glm::vec3 vector, glm::vec3 axis) {
    return vector - axis * glm::dot(vector, axis);
}

glm::vec3 AnyPerpendicular(glm::vec3 axis) {
    // The helper axis must not run along the given one, or the cross product would vanish.
    glm::vec3 other = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, other));
}

// The shortest rotation that takes direction `from` to direction `to`.
glm::quat RotationBetween(glm::vec3 from, glm::vec3 to) {
    float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < epsilon) return glm::quat(1, 0, 0, 0);
    float cosine = glm::dot(from, to) / lengths;
    // Opposite directions have a zero cross product, so any perpendicular axis serves for the half
    // turn.
    if (cosine < -1 + 1e-6f) return glm::angleAxis(glm::pi<float>(), AnyPerpendicular(glm::normalize(from)));
    glm::vec3 axis = glm::cross(from, to);
    // Half-angle form: unit vectors at right angles give w = 1 and an axis of length 1, which
    // normalises to a 90 degree turn.
    glm::quat q(lengths + glm::dot(from, to), axis.x, axis.y, axis.z);
    return glm::normalize(q);
}

}  // namespace

void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, glm::vec3 goal, glm::vec3 hint,
                    float hintWeight) {
    glm::vec3 a = upper.position(), b = lower.position(), c = end.position();
    float upperLength = glm::length(b - a), lowerLength = glm::length(c - b);
    glm::vec3 toGoal = goal - a;
    float distance = glm::length(toGoal);
    if (upperLength < epsilon || lowerLength < epsilon || distance < epsilon) return;
    glm::vec3 direction = toGoal / distance;
    float shortest = std::abs(upperLength - lowerLength) + 1e-5f;
    float longest = upperLength + lowerLength - 1e-5f;
    // Keeps the triangle solvable: bones of 3 and 4 treat a goal at 10 as 6.99999 away. The inner
    // max keeps the bounds ordered for tiny bones, as std::clamp requires.
    distance = std::clamp(distance, shortest, std::max(shortest, longest));

    // The side the middle joint goes to: where it is now, pulled toward the hint.
    glm::vec3 bend = Perpendicular(b - a, direction);
    float bendLength = glm::length(bend);
    bend = bendLength > epsilon ? bend / bendLength : AnyPerpendicular(direction);
    glm::vec3 toHint = Perpendicular(hint - a, direction);
    float hintLength = glm::length(toHint);
    if (hintWeight > 0 && hintLength > epsilon) {
        glm::vec3 mixed = glm::mix(bend, toHint / hintLength, std::min(hintWeight, 1.0f));
        if (glm::length(mixed) > epsilon) bend = glm::normalize(mixed);
    }

    // Bones of 3 and 4 with a distance of 5 give along = 18 / 10 = 1.8 and across = 2.4.
    float along = (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
    float across = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    glm::vec3 middle = a + direction * along + bend * across;
    upper.SetRotation(glm::normalize(RotationBetween(b - a, middle - a) * upper.rotation()));

    glm::vec3 reached = a + direction * distance;
    // Read again, since turning the upper bone has moved this joint and the end.
    glm::vec3 joint = lower.position();
    lower.SetRotation(glm::normalize(RotationBetween(end.position() - joint, reached - joint) * lower.rotation()));
}

void TurnToward(Transform& bone, glm::vec3 target, float weight, float clamp) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    if (weight <= 0) return;
    glm::quat rotation = bone.rotation();
    glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    glm::vec3 wanted = target - bone.position();
    if (glm::length(wanted) < epsilon) return;
    glm::quat turn = RotationBetween(forward, wanted);
    float angle = glm::angle(turn);
    float limit = (1 - std::clamp(clamp, 0.0f, 1.0f)) * glm::pi<float>();
    // A target 120 degrees away with clamp 0.5 has a limit of 90, so share is 0.75; weight 0.5
    // then turns the bone by 45 degrees.
    float share = angle > epsilon ? std::min(angle, limit) / angle : 0;
    glm::quat partial = glm::slerp(glm::quat(1, 0, 0, 0), turn, share * weight);
    bone.SetRotation(glm::normalize(partial * rotation));
}

}  // namespace mv8k::engine
