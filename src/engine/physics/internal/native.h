#pragma once

// The simulation's own types behind the physics components. Only the physics folder includes this.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/internal/pair_table.h"
#include "engine/physics/physics_types.h"

namespace mv8k::engine {
class Collider;
class Rigidbody;
class SceneBehaviour;
class Joint;
}  // namespace mv8k::engine

namespace mv8k::engine::internal {

inline btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

enum class ObjectKind : int { Body = 1, StaticCollider = 2 };

// Triangles shared by every mesh collider of one key.
struct MeshShape {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

struct BodyNative;

struct ColliderNative {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;  // this collider's own; its user pointer is the collider
    std::shared_ptr<MeshShape> mesh;
    std::unique_ptr<btCollisionObject> object;  // static colliders only
    BodyNative* body = nullptr;
    int childIndex = -1;
    uint64_t shapeVersion = 0;
    uint64_t transformVersion = UINT64_MAX;
    glm::vec3 scale{1};
    glm::vec3 localPosition{0};  // shape centre in the body frame
    glm::quat localRotation{1, 0, 0, 0};
    int layer = 0;
    bool trigger = false;
    bool warnedMeshOnBody = false;
    // The scene's structure and the transform's version when the collider was last brought in line: while
    // both, its shape's version and its layer stay, bringing it in line again would change nothing.
    uint64_t syncedStructure = UINT64_MAX;
    uint64_t syncedTransform = UINT64_MAX;
    void Synced(uint64_t structure, uint64_t transform) {
        syncedStructure = structure;
        syncedTransform = transform;
    }
    // The behaviours that hear of its contacts, as found while the scene's structure, its hierarchy and the
    // collider's body were these.
    std::vector<Handle<SceneBehaviour>> receivers;
    uint64_t receiversStructure = UINT64_MAX, receiversHierarchy = UINT64_MAX;
    const BodyNative* receiversBody = nullptr;
    // The box that the world last worked out for the static object (see DynamicsWorld::updateAabbs); forgotten
    // whenever the object enters the broadphase.
    btVector3 boxMin{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btVector3 boxMax{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
    void ForgetBox() {
        boxMin.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        boxMax.setValue(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
    }
};

struct BodyNative {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> colliders;  // in child order of the compound
    bool inWorld = false;
    bool kinematicInWorld = false;
    bool shapeDirty = true;
    bool allTriggers = false;
    uint64_t transformVersion = UINT64_MAX;
    uint64_t settingsVersion = 0;
    glm::vec3 centerOfMass{0};  // in the body frame, as the colliders give it
    glm::vec3 builtCenter{0};   // the one the compound's children were placed around
    glm::vec3 inertia{1};
    // Poses of the body frame (the transform without scale) before and after the last step.
    glm::vec3 previousPosition{0}, currentPosition{0};
    glm::quat previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};
    // A kinematic body's way through the step.
    glm::vec3 kinematicFrom{0}, kinematicTo{0};
    glm::quat kinematicFromRotation{1, 0, 0, 0}, kinematicToRotation{1, 0, 0, 0};
    bool kinematicMoving = false;
    btTransform sweepFrom;  // where a continuous body began the sub-step
    int depth = 0;
};

struct JointNative {
    Joint* joint = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    Rigidbody* own = nullptr;
    Rigidbody* connected = nullptr;
    // The body on the joint's object as last looked up, and the scene's structure count then.
    Rigidbody* ownBody = nullptr;
    uint64_t ownStructure = UINT64_MAX;
    uint64_t frameVersion = 0;
    // The joint's frames in each body's frame (the transform without scale), fixed when the joint forms.
    glm::vec3 ownPosition{0}, connectedPosition{0};
    glm::quat ownRotation{1, 0, 0, 0}, connectedRotation{1, 0, 0, 0};
    // The centres of mass the constraint was built on.
    glm::vec3 ownCenter{0}, connectedCenter{0};
    bool enableCollision = false;
};

// One call to make: a side of a pair beginning, lasting or ending.
struct ContactDelivery {
    enum class Phase : uint8_t { Enter, Stay, Exit };
    Phase phase = Phase::Enter;
    bool trigger = false;
    Handle<Collider> self;
    Handle<Collider> other;
    Collision collision;
};

class DynamicsWorld;

struct WorldNative {
    WorldNative();
    ~WorldNative();

    // The library's pools of contact manifolds and collision algorithms hold 4096 of each by default (4 MiB); a
    // race keeps far fewer alive, and the library takes more from the heap when a pool runs out.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo sizes;
        sizes.m_defaultMaxPersistentManifoldPoolSize = 512;
        sizes.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return sizes;
    }

    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    // The narrow phase's own ways for pairs of shapes, in place of the library's (see InstallOverlapTests).
    std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> createFuncs;
    std::unique_ptr<DynamicsWorld> world;

    std::vector<Rigidbody*> bodies;  // in registration order, which fixes the order of the simulation
    std::vector<Collider*> colliders;
    std::vector<Joint*> joints;
    std::set<PairKey> ignoredPairs;
    std::map<std::string, std::shared_ptr<MeshShape>> meshes;

    // Contacts and overlaps gathered during a step, and those of the step before.
    PairTable stepPairs;
    PairTable previousPairs;
    // What the last delivery of contacts handed out, and to whom; kept for their storage.
    std::vector<ContactDelivery> deliveries;
    std::vector<Handle<SceneBehaviour>> receivers;
    float subStepLength = 0.005f;
};

// The collider behind a collision object's child (or the object itself); nullptr when there is none.
Collider* ColliderOf(const btCollisionObject* object, int childIndex);
Rigidbody* BodyOf(const btCollisionObject* object);

}  // namespace mv8k::engine::internal
