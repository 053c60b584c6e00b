/*
 * Carries the layer pairs of the settings asset into a physics world and names the fields that
 * content can set.
 */
#include "engine/physics/physics_settings.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/physics/physics_world.h"

namespace mv8k::engine {

namespace {
bool IsLayer(int layer) {
    return layer >= 0 && layer < 32;
}
}  // namespace

void PhysicsSettings::Apply(PhysicsWorld& world) const {
    for (const auto& pair : ignoredLayerCollisions) {
        // An entry of the list can be null.
        if (!pair) continue;
        // IgnoreLayerCollision checks for the same range, so a bad pair is logged here and the
        // pairs after it still apply.
        if (!IsLayer(pair->a) || !IsLayer(pair->b)) {
            Log::Warning("The layer pair {0}, {1} of the physics settings lies outside the layers 0 to 31", pair->a,
                         pair->b);
            continue;
        }
        world.IgnoreLayerCollision(pair->a, pair->b);
    }
}

void LayerPair::Describe(TypeBuilder<LayerPair>& type) {
    type.Field("a", &LayerPair::a).Field("b", &LayerPair::b);
}

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Field("ignoredLayerCollisions", &PhysicsSettings::ignoredLayerCollisions);
}

}  // namespace mv8k::engine
