/*
 * Mirrors colliders and rigid bodies into Bullet objects and carries the simulated poses back.
 * SyncColliders and SyncBodies compare stored version numbers with the scene's and rebuild, move
 * or add again what differs; colliders go first, since they mark the compounds that SyncBodies
 * rebuilds. A step runs from BeginStep through PrepareSubStep and the sweeps to EndStep, and
 * InterpolatePoses blends its two poses. Bullet places a body by its centre of mass, so poses are
 * converted both ways. Versions are recorded after poses are written, so the next sync doesn't
 * take them for outside moves.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/builder.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace mv8k::engine::internal {

namespace {

// All mask bits are set, so Bullet's own group test lets each pair through; layers play no part in
// it.
constexpr int everyGroup = -1;
constexpr float staticBoxMargin = 0.001f;  // flush static boxes hop over wider margins
constexpr float bodyBoxMargin = 0.01f;

// The shape's centre in the collider's local space.
glm::vec3 CenterOf(const Collider& collider) {
    if (auto* sphere = collider.As<SphereCollider>()) return sphere->center();
    if (auto* box = collider.As<BoxCollider>()) return box->center();
    if (auto* capsule = collider.As<CapsuleCollider>()) return capsule->center();
    // A mesh's vertices are relative to the transform already, so it has no centre of its own.
    return glm::vec3(0);
}

// Weighs a body's solid colliders against each other in RebuildShape. A sphere follows the largest
// scale axis, as in BuildShape: radius 0.5 at scale (1, 2, 1) counts as radius 1, about 4.19. A
// mesh gives 0, but OwnerOf keeps meshes off bodies.
float VolumeOf(const Collider& collider, glm::vec3 scale) {
    constexpr float pi = 3.14159265f;
    if (auto* sphere = collider.As<SphereCollider>()) {
        const float r = sphere->radius() * std::max({scale.x, scale.y, scale.z});
        return 4.0f / 3.0f * pi * r * r * r;
    }
    if (auto* box = collider.As<BoxCollider>()) {
        const glm::vec3 size = box->size() * scale;
        return size.x * size.y * size.z;
    }
    if (auto* capsule = collider.As<CapsuleCollider>()) {
        const float r = capsule->radius();
        return pi * r * r * std::max(capsule->height() - 2 * r, 0.0f) + 4.0f / 3.0f * pi * r * r * r;
    }
    return 0;
}

// Turns a transform's pose into Bullet's, whose origin is the centre of mass. At (1, 0, 0), turned
// 90 degrees about z, a centre of (0, 1, 0) becomes the offset (-1, 0, 0), so the origin is (0, 0,
// 0). EndStep undoes this.
btTransform BtPose(glm::vec3 position, glm::quat rotation, glm::vec3 centerOfMass) {
    return btTransform(ToBt(rotation), ToBt(position + rotation * centerOfMass));
}

// Looks the shape up by key, or by the mesh's address when the key is empty. The first mesh met
// under a key gives the triangles; later ones with that key aren't read.
std::shared_ptr<MeshShape> MeshFor(WorldNative& world, const CollisionMesh& mesh) {
    const std::string key = mesh.key.empty() ? fmt::format("#{}", static_cast<const void*>(&mesh)) : mesh.key;
    auto& cached = world.meshes[key];
    if (cached) return cached;
    auto shape = std::make_shared<MeshShape>();
    shape->vertices.reserve(mesh.vertices.size());
    for (glm::vec3 v : mesh.vertices) shape->vertices.push_back(ToBt(v));
    for (uint32_t index : mesh.indices) {
        // Bullet follows the indices without checking them, so a bad one would read outside the
        // vertex array.
        Check(index < mesh.vertices.size(), "collision mesh '{}' indexes vertex {} of {}", key, index,
              mesh.vertices.size());
        shape->indices.push_back(static_cast<int>(index));
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(shape->indices.size() / 3);
    // Bullet keeps these pointers and copies nothing, so both arrays live in the MeshShape beside
    // the tree and must not be resized once it is built.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(shape->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(shape->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(shape->vertices.data());
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    shape->array = std::make_unique<btTriangleIndexVertexArray>();
    shape->array->addIndexedMesh(part, PHY_INTEGER);
    shape->shape = std::make_unique<btBvhTriangleMeshShape>(shape->array.get(), true);
    shape->shape->setMargin(0);
    cached = shape;
    return shape;
}

// The colliders' world pose: the shape's centre and the transform's rotation.
void WorldPoseOf(const Collider& collider, glm::vec3& position, glm::quat& rotation) {
    const Transform& transform = collider.transform();
    position = transform.TransformPoint(CenterOf(collider));
    rotation = glm::normalize(transform.rotation());
}

// Forgives rounding, so a position or scale worked out again from the same values doesn't count as
// a change.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b) <= 1e-6f;
}

bool Near(glm::quat a, glm::quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return std::abs(glm::dot(a, b)) >= 1 - 1e-9f;
}

}  // namespace

// Fills native.shape by the collider's type and world scale. Returns false when there is nothing
// to build, as for a mesh with fewer than three indices; onBody matters only for a box's margin.
bool Builder::BuildShape(WorldNative& world, ColliderNative& native, bool onBody) {
    Collider& collider = *native.collider;
    const glm::vec3 scale = glm::abs(collider.transform().lossyScale());
    // The shape goes before the mesh, since a scaled mesh shape points into the tree that
    // native.mesh keeps alive.
    native.shape.reset();
    native.mesh.reset();
    if (auto* sphere = collider.As<SphereCollider>()) {
        native.shape = std::make_unique<btSphereShape>(sphere->radius() * std::max({scale.x, scale.y, scale.z}));
    } else if (auto* box = collider.As<BoxCollider>()) {
        const glm::vec3 half = box->size() * scale * 0.5f;
        auto shape = std::make_unique<btBoxShape>(ToBt(half));
        const float smallest = std::min({half.x, half.y, half.z});
        // Bullet takes the margin off the half size, so it must not exceed the smallest half or
        // the core would turn negative. A box 0.02 thick on a body has a half of 0.01 and gets
        // min(0.01, 0.002) = 0.002.
        shape->setMargin(onBody ? std::min(bodyBoxMargin, smallest * 0.2f) : std::min(staticBoxMargin, smallest));
        native.shape = std::move(shape);
    } else if (auto* capsule = collider.As<CapsuleCollider>()) {
        const int along = capsule->direction();
        // The cross-section has to stay round, so the larger of the two scales across the axis
        // counts. For direction 1 these are index 2 (z) and index 0 (x).
        const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
        const float radius = capsule->radius() * across;
        // Bullet wants the length without the round ends: height 2 and radius 0.5 at scale 1 leave
        // 1. A height below two radii gives 0, a ball.
        const float cylinder = std::max(capsule->height() * scale[along] - 2 * radius, 0.0f);
        if (along == 0)
            native.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (along == 1)
            native.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        else
            native.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    } else if (auto* mesh = collider.As<MeshCollider>()) {
        if (!mesh->mesh() || mesh->mesh()->indices.size() < 3) return false;
        native.mesh = MeshFor(world, *mesh->mesh());
        // The scale lies on top of the shared tree, so colliders of different scale need no tree
        // of their own.
        native.shape = std::make_unique<btScaledBvhTriangleMeshShape>(native.mesh->shape.get(), ToBt(scale));
    }
    if (!native.shape) return false;
    native.shape->setUserPointer(&collider);
    native.scale = scale;
    return true;
}

// The body the collider belongs to now; nullptr for a static one. `take` tells whether it takes part at all.
BodyNative* Builder::OwnerOf(Collider& collider, bool& take) {
    take = collider.isActiveAndEnabled();
    if (!take) return nullptr;
    Rigidbody* owner = collider.sceneObject().GetComponentInParent<Rigidbody>();
    if (!owner) return nullptr;
    // take has to turn false here: a null owner alone would make the mesh a static collider that
    // stays in the world.
    if (collider.As<MeshCollider>()) {
        ColliderNative& n = *collider._native;
        if (!n.warnedMeshOnBody)
            Log::Warning(LogContext{&collider}, "A mesh collider takes no part on a rigid body: {0}",
                         collider.sceneObject().name());
        n.warnedMeshOnBody = true;
        take = false;
        return nullptr;
    }
    return owner->_native;
}

// Leaves its old body or place and builds the shape anew; false when the collider has no shape to take part.
bool Builder::Reshape(WorldNative& world, Collider& collider, BodyNative* body, bool take) {
    ColliderNative& n = *collider._native;
    if (BodyNative* old = n.body) {
        old->colliders.erase(std::remove(old->colliders.begin(), old->colliders.end(), &collider),
                             old->colliders.end());
        n.body = nullptr;
        n.childIndex = -1;
        // The old compound points at this collider's shape, so it is rebuilt without it before
        // BuildShape frees that shape.
        RebuildShape(world, *old);
    }
    // The static object points at the shape too and has to go before it.
    RemoveStatic(world, n);
    n.shapeVersion = collider._shapeVersion;
    n.trigger = collider.isTrigger();
    n.layer = collider.sceneObject().layer();
    // A number that the transform's version doesn't reach, so the next Place works out the pose in
    // any case.
    n.transformVersion = UINT64_MAX;
    if (!take || !BuildShape(world, n, body != nullptr)) {
        n.shape.reset();
        // The scale is noted even without a shape, or SyncColliders would see a changed scale at
        // each sync.
        n.scale = glm::abs(collider.transform().lossyScale());
        return false;
    }
    if (body) {
        n.body = body;
        body->colliders.push_back(&collider);
        // The compound is left to SyncBodies, so several colliders that join in one sync share one
        // rebuild there.
        body->shapeDirty = true;
        return true;
    }
    // The object isn't in the world yet. SyncColliders adds it after Place has given it a pose, so
    // its first broadphase box is right.
    n.object = std::make_unique<btCollisionObject>();
    n.object->setCollisionShape(n.shape.get());
    n.object->setUserIndex(static_cast<int>(ObjectKind::StaticCollider));
    n.object->setUserPointer(&n);
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Overlaps are still found, but the solver doesn't push anything apart.
    if (n.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    n.object->setCollisionFlags(flags);
    return true;
}

// Follows a moved transform: a body's child is placed anew in its compound, a static collider in the world.
void Builder::Place(WorldNative& world, Collider& collider) {
    ColliderNative& n = *collider._native;
    const uint64_t version = collider.transform().version();
    if (version == n.transformVersion) return;
    n.transformVersion = version;
    glm::vec3 position;
    glm::quat rotation;
    WorldPoseOf(collider, position, rotation);
    if (n.body) {
        const Transform& frame = n.body->rigidbody->transform();
        const glm::quat inverse = glm::inverse(glm::normalize(frame.rotation()));
        // The centre goes into the body's frame by undoing the body's rotation. For a body at (1,
        // 0, 0), turned 90 degrees about z, a centre at (1, 2, 0) becomes (2, 0, 0). The body's
        // scale isn't divided out, so the result stays in world units.
        const glm::vec3 localPosition = inverse * (position - frame.position());
        const glm::quat localRotation = glm::normalize(inverse * rotation);
        // When the body itself moves, its colliders' versions rise too, but their local poses
        // stay, which spares the rebuild. A negative childIndex means that the collider isn't in
        // the compound yet.
        if (Near(localPosition, n.localPosition) && Near(localRotation, n.localRotation) && n.childIndex >= 0) return;
        n.localPosition = localPosition;
        n.localRotation = localRotation;
        n.body->shapeDirty = true;
    } else if (n.object) {
        n.object->setWorldTransform(btTransform(ToBt(rotation), ToBt(position)));
        // Without a broadphase handle the object isn't in the world, and there is no box to
        // update.
        if (n.object->getBroadphaseHandle()) world.world->updateSingleAabb(n.object.get());
    }
}

void Builder::SyncColliders(WorldNative& world) {
    const uint64_t structure = SceneChanges::structure();
    for (Collider* collider : world.colliders) {
        ColliderNative& n = *collider->_native;
        const uint64_t version = collider->transform().version();
        // The quick way out for a collider that hasn't changed. A static object must also be in
        // the world already, or the adding below would be missed.
        if (n.syncedStructure == structure && n.syncedTransform == version &&
            n.shapeVersion == collider->_shapeVersion && n.layer == collider->sceneObject().layer() &&
            (!n.object || n.object->getBroadphaseHandle()))
            continue;
        bool take = false;
        BodyNative* body = OwnerOf(*collider, take);
        const glm::vec3 scale = glm::abs(collider->transform().lossyScale());
        // Moving alone isn't listed here, since Place handles it without a new shape.
        const bool changed =
            n.body != body || n.shapeVersion != collider->_shapeVersion || !Near(n.scale, scale) || (take && !n.shape);
        // A collider that takes part without a shape tries again each time.
        n.syncedStructure = UINT64_MAX;
        if (changed && !Reshape(world, *collider, body, take)) {
            // A collider that takes no part is settled until its versions or the structure change.
            if (!take) n.Synced(structure, version);
            continue;
        }
        if (!n.shape) {
            if (!take) n.Synced(structure, version);
            continue;
        }
        Place(world, *collider);
        if (n.object && !n.object->getBroadphaseHandle()) {
            n.ForgetBox();
            world.world->addCollisionObject(n.object.get(), 1, everyGroup);
        }
        // Reshape takes over the layer itself, so this concerns colliders that kept their shape.
        // Leaving and entering the world drops the old pairs, so the filter is asked again.
        if (n.layer != collider->sceneObject().layer()) {
            n.layer = collider->sceneObject().layer();
            Readd(world, *collider);
        }
        n.Synced(structure, version);
    }
}

// Builds a new compound with the children placed around the centre of mass, works out the body's
// centre and inertia and swaps the compound into the Bullet body. Children are added in the order
// of body.colliders, which is what childIndex relies on.
void Builder::RebuildShape(WorldNative& world, BodyNative& body) {
    Rigidbody& rb = *body.rigidbody;
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.colliders.size()));
    // Centre of mass and inertia of solid colliders of equal density.
    float volume = 0;
    glm::vec3 weighted(0);
    for (Collider* collider : body.colliders) {
        // Triggers weigh nothing, but they still become children below, so their overlaps are
        // found.
        if (collider->isTrigger()) continue;
        const float v = VolumeOf(*collider, collider->_native->scale);
        volume += v;
        weighted += collider->_native->localPosition * v;
    }
    // The mean of the centres weighed by volume: volume 1 at x = 0 and volume 2 at x = 3 give (0 +
    // 6) / 3 = 2.
    body.centerOfMass = volume > 0 ? weighted / volume : glm::vec3(0);
    const glm::vec3 com = rb._customCenterOfMass ? rb._centerOfMass : body.centerOfMass;
    glm::vec3 inertia(0);
    // A body without colliders doesn't count as a trigger; with some, the first solid one clears
    // this.
    body.allTriggers = !body.colliders.empty();
    for (std::size_t i = 0; i < body.colliders.size(); ++i) {
        Collider* collider = body.colliders[i];
        ColliderNative& n = *collider->_native;
        n.childIndex = static_cast<int>(i);
        const btTransform local(ToBt(n.localRotation), ToBt(n.localPosition - com));
        compound->addChildShape(local, n.shape.get());
        if (collider->isTrigger()) continue;
        body.allTriggers = false;
        // The mass is split by volume: mass 3 over volumes 1 and 2 gives 1 and 2.
        const float share = volume > 0 ? rb._mass * VolumeOf(*collider, n.scale) / volume : 0;
        btVector3 own(0, 0, 0);
        n.shape->calculateLocalInertia(share, own);
        const glm::mat3 turn = glm::mat3_cast(n.localRotation);
        // The shape's own inertia is diagonal in its own axes and is turned into the body's here.
        // Only the diagonal of the result is used, as Bullet takes no more than that for a body.
        const glm::mat3 tensor =
            turn * glm::mat3(glm::vec3(own.x(), 0, 0), glm::vec3(0, own.y(), 0), glm::vec3(0, 0, own.z())) *
            glm::transpose(turn);
        const glm::vec3 d = n.localPosition - body.centerOfMass;
        const float d2 = glm::dot(d, d);
        // The second term is the parallel axis theorem: a share of 2 at d = (3, 0, 0) adds nothing
        // about x and 2 * 9 = 18 about y and z.
        for (int k = 0; k < 3; ++k) inertia[k] += tensor[k][k] + share * (d2 - d[k] * d[k]);
    }
    // A body without solid colliders turns like a ball of half a metre across.
    if (volume <= 0) inertia = glm::vec3(rb._mass * 0.1f);
    // Bullet reads an inertia of 0 as an axis that can't turn, so each axis keeps a tiny one.
    body.inertia = glm::max(inertia, glm::vec3(1e-6f));
    if (body.body) {
        // The Bullet body gets the new compound while the old one still exists; the move into
        // body.compound below frees the old one.
        body.body->setCollisionShape(compound.get());
        // The centre of mass may have shifted, so the pose is set anew from the transform's side,
        // and the body stays in place.
        body.body->setCenterOfMassTransform(BtPose(body.currentPosition, body.currentRotation, com));
        if (body.inWorld) {
            // Cached contacts refer to the old compound's children, so the pairs have to let go of
            // them.
            world.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.body->getBroadphaseHandle(),
                                                                            &world.dispatcher);
            world.world->updateSingleAabb(body.body.get());
        }
    }
    body.compound = std::move(compound);
    body.builtCenter = com;
    body.shapeDirty = false;
    // Clears the mark of the applied settings, since mass, inertia, the trigger flag and the sweep
    // radius depend on the new compound.
    body.settingsVersion = 0;
}

void Builder::ApplySettings(WorldNative& world, BodyNative& body) {
    Rigidbody& rb = *body.rigidbody;
    btRigidBody& bt = *body.body;
    // Bullet sorts a body as kinematic or dynamic when it is added, so a switch needs it out of
    // the world first. SyncBodies adds it again right after this call.
    if (body.inWorld && body.kinematicInWorld != rb._isKinematic) RemoveBody(world, body);
    int flags = bt.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags = rb._isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                            : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    flags = body.allTriggers ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                             : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    bt.setCollisionFlags(flags);
    const glm::vec3 com = rb._customCenterOfMass ? rb._centerOfMass : body.centerOfMass;
    bt.setCenterOfMassTransform(BtPose(body.currentPosition, body.currentRotation, com));
    if (rb._isKinematic) {
        // Mass 0 makes the body immovable for the solver, and it must not fall asleep, or its
        // moves would go unnoticed.
        bt.setMassProps(0, btVector3(0, 0, 0));
        bt.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        bt.setMassProps(rb._mass, ToBt(rb._customInertia ? rb._inertia : body.inertia));
        // Lets a body that was kinematic sleep again. Other states are kept, so a changed setting
        // doesn't wake a sleeping body.
        if (bt.getActivationState() == DISABLE_DEACTIVATION) bt.forceActivationState(ACTIVE_TAG);
    }
    bt.updateInertiaTensor();
    // Bullet multiplies the speed by (1 - damping) to the power of the time step, so this form
    // gives a decay of e^(-drag * t). Drag 1 becomes 0.632 and leaves about 37 % of the speed
    // after a second.
    bt.setDamping(1 - std::exp(-rb._drag), 1 - std::exp(-rb._angularDrag));
    if (rb._useGravity) {
        bt.setFlags(bt.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet stores gravity as a force for the present mass, so this has to come after
        // setMassProps.
        bt.setGravity(ToBt(PhysicsWorld::Instance().gravity));
    } else {
        // Without the flag, adding the body to the world would give it the world's gravity again.
        bt.setFlags(bt.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bt.setGravity(btVector3(0, 0, 0));
    }
    // A factor of 0 blocks motion along or about an axis, and 1 leaves it free.
    const auto free = [&](RigidbodyConstraints flag) { return HasFlag(rb._constraints, flag) ? 0.0f : 1.0f; };
    bt.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                 free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
    bt.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
    // The threshold is energy per mass, v * v / 2, so 0.005 becomes a speed of 0.1. The same
    // number serves as the limit for turning.
    const float speed = std::sqrt(2 * rb._sleepThreshold);
    bt.setSleepingThresholds(speed, speed);
    if (rb._collisionDetection == CollisionDetectionMode::Continuous && !body.colliders.empty()) {
        btVector3 min, max;
        body.compound->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        // A unit cube has a smallest half of 0.5, so the threshold and the sphere's radius become
        // 0.25. The lower limit keeps a flat shape's radius above zero, which Sweeps asks for.
        const float smallest = std::max(std::min({half.x(), half.y(), half.z()}), 0.001f);
        bt.setCcdMotionThreshold(smallest * 0.5f);
        bt.setCcdSweptSphereRadius(smallest * 0.5f);
    } else {
        bt.setCcdMotionThreshold(0);
        bt.setCcdSweptSphereRadius(0);
    }
    body.settingsVersion = rb._settingsVersion;
}

void Builder::SyncBodies(WorldNative& world) {
    for (Rigidbody* rb : world.bodies) {
        BodyNative& n = *rb->_native;
        if (!rb->isActiveAndEnabled()) {
            // The body is only taken out, not destroyed; its velocities and sleep are kept for
            // when it is enabled again.
            RemoveBody(world, n);
            continue;
        }
        if (!n.body) {
            n.currentPosition = rb->transform().position();
            n.currentRotation = glm::normalize(rb->transform().rotation());
            RebuildShape(world, n);
            // There is no motion state, as EndStep reads the pose straight from the body.
            const btRigidBody::btRigidBodyConstructionInfo info(rb->_mass, nullptr, n.compound.get(), ToBt(n.inertia));
            n.body = std::make_unique<btRigidBody>(info);
            n.body->setUserIndex(static_cast<int>(ObjectKind::Body));
            n.body->setUserPointer(&n);
        } else if (n.shapeDirty || (rb->_customCenterOfMass ? rb->_centerOfMass : n.centerOfMass) != n.builtCenter) {
            // This is also needed when only the centre of mass changed, because the children are
            // placed relative to it.
            RebuildShape(world, n);
        }
        if (n.settingsVersion != rb->_settingsVersion) ApplySettings(world, n);
        if (!n.inWorld) {
            // The pose is set before the adding, so Bullet works out the first box at the right
            // place.
            Teleport(n);
            AddBody(world, n);
        } else if (rb->transform().version() != n.transformVersion) {
            // A version other than the recorded one means that something besides this class moved
            // the transform.
            Teleport(n);
            world.world->updateSingleAabb(n.body.get());
        }
    }
}

void Builder::Teleport(BodyNative& body) {
    Rigidbody& rb = *body.rigidbody;
    // Both poses are set, so InterpolatePoses doesn't slide the body from the old place to the new
    // one.
    body.currentPosition = body.previousPosition = rb.transform().position();
    body.currentRotation = body.previousRotation = glm::normalize(rb.transform().rotation());
    const glm::vec3 com = rb._customCenterOfMass ? rb._centerOfMass : body.centerOfMass;
    const btTransform pose = BtPose(body.currentPosition, body.currentRotation, com);
    body.body->setCenterOfMassTransform(pose);
    // Bullet takes a kinematic body's velocity from its distance to this transform, so an old
    // value would turn the jump into speed.
    body.body->setInterpolationWorldTransform(pose);
    body.transformVersion = rb.transform().version();
    if (body.inWorld) body.body->activate(true);
}

// Restores the velocities and sleep held in the Rigidbody, which RemoveBody stored there. A
// kinematic body gets neither, as its motion comes from its targets.
void Builder::AddBody(WorldNative& world, BodyNative& body) {
    Rigidbody& rb = *body.rigidbody;
    world.world->addRigidBody(body.body.get(), 1, everyGroup);
    body.inWorld = true;
    body.kinematicInWorld = rb._isKinematic;
    if (!rb._isKinematic) {
        body.body->setLinearVelocity(ToBt(rb._velocity));
        body.body->setAngularVelocity(ToBt(rb._angularVelocity));
        if (rb._sleeping)
            body.body->forceActivationState(ISLAND_SLEEPING);
        else
            body.body->activate(true);
    }
}

void Builder::RemoveBody(WorldNative& world, BodyNative& body) {
    if (!body.inWorld) return;
    Rigidbody& rb = *body.rigidbody;
    // Read before the removal, so the state is that of the last moment in the world.
    rb._velocity = ToGlm(body.body->getLinearVelocity());
    rb._angularVelocity = ToGlm(body.body->getAngularVelocity());
    rb._sleeping = body.body->getActivationState() == ISLAND_SLEEPING;
    world.world->removeRigidBody(body.body.get());
    body.inWorld = false;
}

void Builder::RemoveStatic(WorldNative& world, ColliderNative& collider) {
    if (!collider.object) return;
    if (collider.object->getBroadphaseHandle()) world.world->removeCollisionObject(collider.object.get());
    collider.object.reset();
}

// Drops the body's pairs and lets them be found anew under the present filter. Velocities stay in
// the Bullet body, so they aren't stored and restored as RemoveBody and AddBody do.
void Builder::ReaddBody(WorldNative& world, BodyNative& body) {
    if (!body.inWorld) return;
    world.world->removeRigidBody(body.body.get());
    world.world->addRigidBody(body.body.get(), 1, everyGroup);
}

void Builder::Readd(WorldNative& world, Collider& collider) {
    ColliderNative* n = collider._native;
    if (!n) return;
    if (n->object && n->object->getBroadphaseHandle()) {
        world.world->removeCollisionObject(n->object.get());
        n->ForgetBox();
        world.world->addCollisionObject(n->object.get(), 1, everyGroup);
    } else if (n->body) {
        ReaddBody(world, *n->body);
    }
}

// Colliders on bodies are left out of the second loop, since Readd would take their whole body out
// and in once more.
void Builder::ReaddAll(WorldNative& world) {
    for (Rigidbody* rb : world.bodies) ReaddBody(world, *rb->_native);
    for (Collider* collider : world.colliders)
        if (collider->_native->object) Readd(world, *collider);
}

void Builder::BeginStep(WorldNative& world) {
    for (Rigidbody* rb : world.bodies) {
        BodyNative& n = *rb->_native;
        if (!n.inWorld) continue;
        // Becomes the start of the blend in InterpolatePoses; EndStep then sets the current pose.
        n.previousPosition = n.currentPosition;
        n.previousRotation = n.currentRotation;
        if (!rb->_isKinematic) continue;
        n.kinematicFrom = n.currentPosition;
        n.kinematicFromRotation = n.currentRotation;
        // A target given for only the position or only the rotation leaves the other where it is.
        n.kinematicTo = rb->_hasMovePosition ? rb->_movePosition : n.currentPosition;
        n.kinematicToRotation = rb->_hasMoveRotation ? rb->_moveRotation : n.currentRotation;
        n.kinematicMoving = rb->_hasMovePosition || rb->_hasMoveRotation;
        // A target serves for one step; without a new one the body stands still in the next.
        rb->_hasMovePosition = rb->_hasMoveRotation = false;
    }
}

void Builder::PrepareSubStep(WorldNative& world, float fraction) {
    for (Rigidbody* rb : world.bodies) {
        BodyNative& n = *rb->_native;
        if (!n.inWorld) continue;
        if (rb->_isKinematic) {
            if (!n.kinematicMoving) continue;
            const glm::vec3 com = rb->_customCenterOfMass ? rb->_centerOfMass : n.centerOfMass;
            // Fraction 0 is the pose at the step's start and 1 the target: from x = 0 to x = 2, a
            // fraction of 0.25 gives 0.5.
            const glm::vec3 position = glm::mix(n.kinematicFrom, n.kinematicTo, fraction);
            const glm::quat rotation = glm::slerp(n.kinematicFromRotation, n.kinematicToRotation, fraction);
            n.body->setWorldTransform(BtPose(position, rotation, com));
            continue;
        }
        // Applied again in each sub-step and zeroed only in EndStep, so a force acts over the
        // whole step.
        if (rb->_force != glm::vec3(0)) n.body->applyCentralForce(ToBt(rb->_force));
        if (rb->_torque != glm::vec3(0)) n.body->applyTorque(ToBt(rb->_torque));
    }
    ClampSpins(world);
}

// Shortens a spin that is too fast but keeps its axis: a length of 14 with a limit of 7 is halved.
void Builder::ClampSpins(WorldNative& world) {
    for (Rigidbody* rb : world.bodies) {
        BodyNative& n = *rb->_native;
        if (!n.inWorld || rb->_isKinematic) continue;
        const btVector3 spin = n.body->getAngularVelocity();
        const float length = spin.length();
        if (length > rb->_maxAngularVelocity && length > 0)
            n.body->setAngularVelocity(spin * (rb->_maxAngularVelocity / length));
    }
}

namespace {

// BeginSweeps and EndSweeps share this test, so sweepFrom is set for the bodies that read it, as
// long as the settings stay the same in between.
bool Sweeps(const Rigidbody& rb, const BodyNative& n) {
    return n.inWorld && !rb.isKinematic() && rb.collisionDetectionMode() == CollisionDetectionMode::Continuous &&
           n.body->getCcdSweptSphereRadius() > 0;
}

// The nearest solid thing that a moving body's sphere meets, leaving out the body itself.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btCollisionObject& self, const btVector3& from, const btVector3& to,
                  btOverlappingPairCache& pairs)
        : ClosestConvexResultCallback(from, to), _self(self), _pairs(pairs) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &_self || !other->hasContactResponse() || other->getUserIndex() == 0) return false;
        // Asks the same filter as the broadphase, so the sweep doesn't stop at things that the
        // body passes through anyway.
        return _pairs.needsBroadphaseCollision(proxy, const_cast<btBroadphaseProxy*>(_self.getBroadphaseHandle()));
    }

private:
    const btCollisionObject& _self;
    btOverlappingPairCache& _pairs;
};

}  // namespace

void Builder::BeginSweeps(WorldNative& world) {
    for (Rigidbody* rb : world.bodies)
        if (Sweeps(*rb, *rb->_native)) rb->_native->sweepFrom = rb->_native->body->getWorldTransform();
}

// Checks the path that a fast body took in the sub-step and pulls it back to the first thing it
// met. BeginSweeps must have stored the starting pose before the sub-step.
void Builder::EndSweeps(WorldNative& world) {
    for (Rigidbody* rb : world.bodies) {
        BodyNative& n = *rb->_native;
        if (!Sweeps(*rb, n)) continue;
        btRigidBody& body = *n.body;
        const btTransform to = body.getWorldTransform();
        const btVector3 motion = to.getOrigin() - n.sweepFrom.getOrigin();
        // Squares are compared, which spares a root. With a threshold of 0.25, a motion of up to
        // 0.25 is left to the ordinary contacts.
        if (motion.length2() <= body.getCcdSquareMotionThreshold()) continue;
        btSphereShape sphere(body.getCcdSweptSphereRadius());
        SweepCallback callback(body, n.sweepFrom.getOrigin(), to.getOrigin(),
                               *world.broadphase.getOverlappingPairCache());
        // Both ends have the same rotation, so only the straight path counts.
        const btTransform from(to.getBasis(), n.sweepFrom.getOrigin());
        world.world->convexSweepTest(&sphere, from, to, callback);
        if (!callback.hasHit() || callback.m_closestHitFraction >= 1) continue;
        // Stop short where the sphere first touched; the next sub-step's contacts take over from there.
        btTransform stopped = to;
        // From x = 0 with a motion of 4 and a hit at 0.25, the body ends at x = 1. Its velocity is
        // left as it was.
        stopped.setOrigin(n.sweepFrom.getOrigin() + motion * callback.m_closestHitFraction);
        body.setWorldTransform(stopped);
        body.setInterpolationWorldTransform(stopped);
        world.world->updateSingleAabb(&body);
    }
}

void Builder::WritePose(BodyNative& body, glm::vec3 position, glm::quat rotation) {
    Transform& transform = body.rigidbody->transform();
    // An equal pose isn't written, so a resting body doesn't mark its transform as moved.
    if (transform.position() == position && transform.rotation() == rotation) return;
    transform.SetPositionAndRotation(position, rotation);
}

void Builder::RecordVersions(BodyNative& body) {
    body.transformVersion = body.rigidbody->transform().version();
    // Moving the body moves its colliders' transforms too, so their versions are noted along with
    // it.
    for (Collider* collider : body.colliders) collider->_native->transformVersion = collider->transform().version();
}

namespace {

// The number of parents above the transform, 0 for one at the top.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* node = transform.parent(); node; node = node->parent()) ++depth;
    return depth;
}

// Bodies in the world, parents before children, so that a child's written pose stands.
std::vector<BodyNative*>& ByDepth(WorldNative& world, bool interpolatingOnly) {
    // The list keeps its memory between calls, so a result holds only until the next call on the
    // same thread.
    static thread_local std::vector<BodyNative*> list;
    list.clear();
    for (Rigidbody* rb : world.bodies) {
        BodyNative& n = *rb->native();
        if (!n.inWorld) continue;
        if (interpolatingOnly && (rb->interpolation() != RigidbodyInterpolation::Interpolate || rb->isKinematic()))
            continue;
        n.depth = DepthOf(rb->transform());
        list.push_back(&n);
    }
    // A stable insertion sort: the list is short, and std::stable_sort would take a buffer twice a frame.
    for (std::size_t i = 1; i < list.size(); ++i)
        for (std::size_t j = i; j > 0 && list[j]->depth < list[j - 1]->depth; --j) std::swap(list[j], list[j - 1]);
    return list;
}

}  // namespace

void Builder::EndStep(WorldNative& world) {
    for (Rigidbody* rb : world.bodies) {
        // Cleared for bodies outside the world too, so a force given to a disabled body doesn't
        // wait for its return.
        rb->_force = rb->_torque = glm::vec3(0);
        BodyNative& n = *rb->_native;
        if (!n.inWorld) continue;
        const btTransform& pose = n.body->getCenterOfMassTransform();
        const glm::vec3 com = rb->_customCenterOfMass ? rb->_centerOfMass : n.centerOfMass;
        n.currentRotation = glm::normalize(ToGlm(pose.getRotation()));
        // The reverse of BtPose: the turned centre of mass is taken off again.
        n.currentPosition = ToGlm(pose.getOrigin()) - n.currentRotation * com;
    }
    auto& ordered = ByDepth(world, false);
    for (BodyNative* n : ordered)
        if (!n->rigidbody->_isKinematic || n->kinematicMoving) WritePose(*n, n->currentPosition, n->currentRotation);
    // A loop of its own after all the writes, because writing one body can raise the versions of
    // transforms below it.
    for (BodyNative* n : ordered) RecordVersions(*n);
}

// Writes poses between the last two steps to the transforms alone: alpha 0 gives the previous pose
// and 1 the current. The Bullet bodies stay where the step left them.
void Builder::InterpolatePoses(WorldNative& world, float alpha) {
    auto& ordered = ByDepth(world, true);
    if (ordered.empty()) return;
    for (BodyNative* n : ordered)
        WritePose(*n, glm::mix(n->previousPosition, n->currentPosition, alpha),
                  glm::slerp(n->previousRotation, n->currentRotation, alpha));
    // Covers all bodies in the world, since one below an interpolated body was moved along with it
    // and would otherwise be teleported at the next sync.
    for (Rigidbody* rb : world.bodies)
        if (rb->_native->inWorld) RecordVersions(*rb->_native);
}

}  // namespace mv8k::engine::internal
