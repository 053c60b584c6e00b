/*
 * Merges the surface values of two touching materials and lists the material's fields by name for
 * the type system.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

#include "engine/core/type_builder.h"

namespace mv8k::engine {

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB) {
    // The enum's order decides: 0.6 with Average against 0.2 with Maximum is read as Maximum and
    // gives 0.6.
    switch (std::max(modeA, modeB)) {
        case PhysicsMaterialCombine::Average: return (a + b) * 0.5f;
        case PhysicsMaterialCombine::Minimum: return std::min(a, b);
        case PhysicsMaterialCombine::Multiply: return a * b;
        case PhysicsMaterialCombine::Maximum: return std::max(a, b);
    }
    // Reached only when the mode holds a number that is not an enumerator.
    return a;
}

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
    type.Field("dynamicFriction", &PhysicsMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicsMaterial::staticFriction)
        .Field("bounciness", &PhysicsMaterial::bounciness)
        .Field("frictionCombine", &PhysicsMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicsMaterial::bounceCombine);
}

}  // namespace mv8k::engine
