#include "engine/physics/register_physics_types.h"

#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigidbody.h"

namespace mv8k::engine {

void RegisterPhysicsTypes() {
    constexpr const char* module = "Engine.Physics";
    Types().AddEnum<ForceMode>("Engine.Physics.ForceMode", module)("Force", ForceMode::Force)(
        "Acceleration", ForceMode::Acceleration)("Impulse", ForceMode::Impulse)("VelocityChange",
                                                                                ForceMode::VelocityChange);
    using RC = RigidbodyConstraints;
    Types().AddEnum<RC>("Engine.Physics.RigidbodyConstraints", module)("None", RC::None)(
        "FreezePositionX", RC::FreezePositionX)("FreezePositionY", RC::FreezePositionY)(
        "FreezePositionZ", RC::FreezePositionZ)("FreezeRotationX", RC::FreezeRotationX)(
        "FreezeRotationY", RC::FreezeRotationY)("FreezeRotationZ", RC::FreezeRotationZ)(
        "FreezePosition", RC::FreezePosition)("FreezeRotation", RC::FreezeRotation)("FreezeAll", RC::FreezeAll);
    Types().AddEnum<RigidbodyInterpolation>("Engine.Physics.RigidbodyInterpolation", module)(
        "None", RigidbodyInterpolation::None)("Interpolate", RigidbodyInterpolation::Interpolate);
    Types().AddEnum<CollisionDetectionMode>("Engine.Physics.CollisionDetectionMode", module)(
        "Discrete", CollisionDetectionMode::Discrete)("Continuous", CollisionDetectionMode::Continuous);
    using PC = PhysicsMaterialCombine;
    Types().AddEnum<PC>("Engine.Physics.PhysicsMaterialCombine", module)("Average", PC::Average)(
        "Minimum", PC::Minimum)("Multiply", PC::Multiply)("Maximum", PC::Maximum);
    using CM = ConfigurableJointMotion;
    Types().AddEnum<CM>("Engine.Physics.ConfigurableJointMotion", module)("Locked", CM::Locked)("Limited", CM::Limited)(
        "Free", CM::Free);

    Types().Add<PhysicsMaterial>("Engine.Physics.PhysicsMaterial", module);
    Types().Add<CollisionMesh>("Engine.Physics.CollisionMesh", module);
    Types().Add<Rigidbody>("Engine.Physics.Rigidbody", module);
    Types().Add<Collider>("Engine.Physics.Collider", module);
    Types().Add<SphereCollider>("Engine.Physics.SphereCollider", module);
    Types().Add<BoxCollider>("Engine.Physics.BoxCollider", module);
    Types().Add<CapsuleCollider>("Engine.Physics.CapsuleCollider", module);
    Types().Add<MeshCollider>("Engine.Physics.MeshCollider", module);
    Types().Add<Joint>("Engine.Physics.Joint", module);
    Types().Add<HingeJoint>("Engine.Physics.HingeJoint", module);
    Types().Add<ConfigurableJoint>("Engine.Physics.ConfigurableJoint", module);
}

}  // namespace mv8k::engine
