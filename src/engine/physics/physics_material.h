#pragma once

#include "engine/core/engine_object.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// How the values of two touching materials make the contact's value; the higher mode of the two wins
// (Average < Minimum < Multiply < Maximum).
enum class PhysicsMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface values of colliders. Static friction holds while the surfaces slip slower than
// PhysicsWorld::staticFrictionSpeed, dynamic friction beyond. An asset: colliders share it by handle.
class PhysicsMaterial : public EngineObject {
public:
    PhysicsMaterial() = default;

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;  // 0 keeps no speed, 1 all of it
    PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

    // The values of both sides made into one.
    static float Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB);

    static void Describe(TypeBuilder<PhysicsMaterial>& type);
};

}  // namespace mv8k::engine
