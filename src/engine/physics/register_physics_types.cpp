/*
 * Makes the physics enums and classes known to the type registry under names that begin with
 * `Engine.`, so that they can be found by name. Enums are entered with a name for each value,
 * classes by name and module alone, apart from the one that also states its base.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace mv8k::engine {

void RegisterPhysicsTypes() {
    constexpr const char* module = "Engine";
    // Each pair of brackets after AddEnum adds one name with its value, and the calls chain. A new
    // enumerator needs an entry of its own here.
    Types().AddEnum<ForceMode>("Engine.ForceMode", module)("Force", ForceMode::Force)(
        "Acceleration", ForceMode::Acceleration)("Impulse", ForceMode::Impulse)("VelocityChange",
                                                                                ForceMode::VelocityChange);
    using RC = RigidbodyConstraints;
    // The combined flags have names too: FreezePosition is 2 + 4 + 8 = 14, FreezeRotation is 16 +
    // 32 + 64 = 112, and FreezeAll is their sum, 126.
    Types().AddEnum<RC>("Engine.RigidbodyConstraints", module)("None", RC::None)(
        "FreezePositionX", RC::FreezePositionX)("FreezePositionY", RC::FreezePositionY)(
        "FreezePositionZ", RC::FreezePositionZ)("FreezeRotationX", RC::FreezeRotationX)(
        "FreezeRotationY", RC::FreezeRotationY)("FreezeRotationZ", RC::FreezeRotationZ)(
        "FreezePosition", RC::FreezePosition)("FreezeRotation", RC::FreezeRotation)("FreezeAll", RC::FreezeAll);
    Types().AddEnum<RigidbodyInterpolation>("Engine.RigidbodyInterpolation", module)(
        "None", RigidbodyInterpolation::None)("Interpolate", RigidbodyInterpolation::Interpolate);
    Types().AddEnum<CollisionDetectionMode>("Engine.CollisionDetectionMode", module)(
        "Discrete", CollisionDetectionMode::Discrete)("Continuous", CollisionDetectionMode::Continuous);
    using PC = PhysicsMaterialCombine;
    // PhysicsMaterial::Combine compares the values behind these names, so the order of the enum
    // itself carries meaning, while the order of the entries here does not affect it.
    Types().AddEnum<PC>("Engine.PhysicsMaterialCombine", module)("Average", PC::Average)("Minimum", PC::Minimum)(
        "Multiply", PC::Multiply)("Maximum", PC::Maximum);
    using CM = ConfigurableJointMotion;
    Types().AddEnum<CM>("Engine.ConfigurableJointMotion", module)("Locked", CM::Locked)("Limited", CM::Limited)(
        "Free", CM::Free);

    // The only type here that states its base, EngineObject; the component types below are added
    // without one.
    Types().Add<PhysicsMaterial>("Engine.PhysicsMaterial", module).Base<EngineObject>();
    Types().Add<LayerPair>("Engine.LayerPair", module);
    Types().Add<PhysicsSettings>("Engine.PhysicsSettings", module);
    Types().Add<CollisionMesh>("Engine.CollisionMesh", module);
    Types().Add<Rigidbody>("Engine.Rigidbody", module);
    Types().Add<Collider>("Engine.Collider", module);
    Types().Add<SphereCollider>("Engine.SphereCollider", module);
    Types().Add<BoxCollider>("Engine.BoxCollider", module);
    Types().Add<CapsuleCollider>("Engine.CapsuleCollider", module);
    Types().Add<MeshCollider>("Engine.MeshCollider", module);
    Types().Add<Joint>("Engine.Joint", module);
    Types().Add<HingeJoint>("Engine.HingeJoint", module);
    Types().Add<ConfigurableJoint>("Engine.ConfigurableJoint", module);
}

}  // namespace mv8k::engine
