#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mv8k::engine {

class Transform;

enum class AvatarIKGoal : uint8_t { LeftFoot, RightFoot, LeftHand, RightHand };
// The hint of each goal, in the same order: a knee for a foot, an elbow for a hand.
enum class AvatarIKHint : uint8_t { LeftKnee, RightKnee, LeftElbow, RightElbow };

// Bends upper and lower so that end reaches `goal` (as far as the chain's length allows). The bend lies in
// the plane of the goal and `hint`, which pulls the middle joint toward itself; without a hint (weight 0) the
// chain keeps the side it bends to now. Bones point at their child; parents are scaled uniformly.
void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, glm::vec3 goal, glm::vec3 hint,
                    float hintWeight);

// Turns `bone` so that its forward axis (+z) turns toward `target` by `weight`, at most (1 - clamp) x 180
// degrees away from where it pointed.
void TurnToward(Transform& bone, glm::vec3 target, float weight, float clamp);

}  // namespace mv8k::engine
