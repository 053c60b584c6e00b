/*
 * Runs the simulation on top of Bullet and answers the ray and overlap queries. Components
 * register themselves and get a native record; Sync then brings Bullet's objects in line with the
 * scene through Builder, and Step and the queries start with it. Step cuts its time into
 * sub-steps, and contacts are delivered after the last of them. Raycasts and overlaps share the
 * layer mask and trigger filter of their callbacks. The layer masks and the ignored pairs decide
 * which colliders may meet.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_receiver.h"
#include "engine/physics/internal/builder.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

using namespace internal;

namespace {

std::unique_ptr<PhysicsWorld>& PhysicsSlot() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}

// Removes every entry equal to the item and keeps the order of the rest; an absent item changes
// nothing.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Adds the real time of its scope to a sum of seconds.
class LibraryTime {
public:
    explicit LibraryTime(double& seconds) : _seconds(seconds), _start(std::chrono::steady_clock::now()) {}
    ~LibraryTime() { _seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    // A reference, so the sum must outlive the scope being timed.
    double& _seconds;
    std::chrono::steady_clock::time_point _start;
};

// Puts the lower id first, so that both orders of a pair share one key: ids 7 and 3 give {3, 7},
// as do 3 and 7.
PairKey KeyOf(const Collider& a, const Collider& b) {
    return a.instanceId() < b.instanceId() ? PairKey{a.instanceId(), b.instanceId()}
                                           : PairKey{b.instanceId(), a.instanceId()};
}

}  // namespace

namespace internal {

WorldNative::WorldNative() {
    // Contacts are kept within one distance for all shapes, so that colliders can count from their offset.
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                  ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    filter = MakeOverlapFilter();
    // The pair cache gets a bare pointer, so `filter` has to stay alive for as long as the
    // broadphase uses it.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    InstallOverlapTests(*this);
    world = std::make_unique<DynamicsWorld>(*this);
    InstallCallbacks();
}

WorldNative::~WorldNative() = default;

}  // namespace internal

PhysicsWorld& PhysicsWorld::Instance() {
    if (!PhysicsSlot()) PhysicsSlot() = std::make_unique<PhysicsWorld>();
    return *PhysicsSlot();
}

// Destroys the world at once; the next call of Instance makes a new one with default settings.
void PhysicsWorld::Reset() {
    PhysicsSlot().reset();
}

PhysicsWorld::PhysicsWorld() : _native(std::make_unique<WorldNative>()) {
    _layerMasks.fill(allLayers);
    _native->world->setGravity(ToBt(gravity));
}

// Joints go first because their constraints refer to bodies. Each component's `_native` is
// cleared, so that a component which outlives the world finds nothing to do when it unregisters.
PhysicsWorld::~PhysicsWorld() {
    for (Joint* joint : _native->joints) {
        Builder::DestroyJoint(*_native, *joint->_native);
        delete joint->_native;
        joint->_native = nullptr;
    }
    for (Rigidbody* body : _native->bodies) {
        Builder::RemoveBody(*_native, *body->_native);
        delete body->_native;
        body->_native = nullptr;
    }
    for (Collider* collider : _native->colliders) {
        Builder::RemoveStatic(*_native, *collider->_native);
        delete collider->_native;
        collider->_native = nullptr;
    }
}

// Registering only lists the component and gives it a record. The record is a bare pointer that
// belongs to the world, which deletes it in Unregister or in its own destructor.
void PhysicsWorld::Register(Rigidbody& body) {
    _native->bodies.push_back(&body);
    body._native = new BodyNative{.rigidbody = &body};
}

void PhysicsWorld::Register(Collider& collider) {
    _native->colliders.push_back(&collider);
    collider._native = new ColliderNative{.collider = &collider};
}

void PhysicsWorld::Register(Joint& joint) {
    _native->joints.push_back(&joint);
    joint._native = new JointNative{.joint = &joint};
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body._native) return;
    // A constraint refers to both of its bodies, so joints at either end lose theirs before the
    // body goes. The joints themselves stay registered.
    for (Joint* joint : _native->joints)
        if (joint->_native->own == &body || joint->_native->connected == &body)
            Builder::DestroyJoint(*_native, *joint->_native);
    Builder::RemoveBody(*_native, *body._native);
    for (Collider* collider : body._native->colliders) {
        // The colliders stay registered without the body. The link must be cleared because the
        // record it points to is deleted below.
        collider->_native->body = nullptr;
        collider->_native->childIndex = -1;
        collider->_native->shapeVersion = 0;
    }
    Erase(_native->bodies, &body);
    delete body._native;
    body._native = nullptr;
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderNative* native = collider._native;
    if (!native) return;
    Builder::RemoveStatic(*_native, *native);
    if (BodyNative* body = native->body) {
        // The collider leaves the body's list before the rebuild, so that the new shape is made
        // without it.
        Erase(body->colliders, &collider);
        native->body = nullptr;
        Builder::RebuildShape(*_native, *body);
    }
    Erase(_native->colliders, &collider);
    delete native;
    collider._native = nullptr;
}

void PhysicsWorld::Unregister(Joint& joint) {
    if (!joint._native) return;
    Builder::DestroyJoint(*_native, *joint._native);
    Erase(_native->joints, &joint);
    delete joint._native;
    joint._native = nullptr;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    Check(a >= 0 && a < 32 && b >= 0 && b < 32, "layers run from 0 to 31, not {} and {}", a, b);
    // Bit b of row a is set while the two layers collide, so a cleared bit means ignored.
    return (_layerMasks[a] & (1u << b)) == 0;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    Check(a >= 0 && a < 32 && b >= 0 && b < 32, "layers run from 0 to 31, not {} and {}", a, b);
    // Without a change there is no need to add everything again, which is the costly part.
    if (GetIgnoreLayerCollision(a, b) == ignore) return;
    if (ignore) {
        // Both rows are written to keep the table symmetric: ignoring 3 and 5 clears bit 5 of row
        // 3 and bit 3 of row 5. For a layer with itself the two lines touch the same bit.
        _layerMasks[a] &= ~(1u << b);
        _layerMasks[b] &= ~(1u << a);
    } else {
        _layerMasks[a] |= 1u << b;
        _layerMasks[b] |= 1u << a;
    }
    // Bullet asks the overlap filter when a pair enters its cache, so pairs already there would
    // keep the old answer until their objects are added again.
    Builder::ReaddAll(*_native);
}

LayerMask PhysicsWorld::GetLayerCollisionMask(int layer) const {
    Check(layer >= 0 && layer < 32, "layers run from 0 to 31, not {}", layer);
    return _layerMasks[layer];
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    const PairKey key = KeyOf(a, b);
    // Already in the wanted state, so neither collider has to be added again.
    if (ignore == _native->ignoredPairs.contains(key)) return;
    if (ignore)
        _native->ignoredPairs.insert(key);
    else
        _native->ignoredPairs.erase(key);
    Builder::Readd(*_native, a);
    Builder::Readd(*_native, b);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return !_native->ignoredPairs.empty() && _native->ignoredPairs.contains(KeyOf(a, b));
}

// The order matters: colliders make up the shapes of bodies, and joints link bodies.
void PhysicsWorld::Sync() {
    Builder::SyncColliders(*_native);
    Builder::SyncBodies(*_native);
    Builder::SyncJoints(*_native);
}

// Syncs once, hands the settings to Bullet, runs the sub-steps and delivers the contacts. A length
// that is zero, negative, infinite or NaN fails the check, as does a sub-step count below 1, which
// would also break the division.
void PhysicsWorld::Step(float dt) {
    Check(dt > 0 && std::isfinite(dt), "a physics step must be longer than 0 s, not {}", dt);
    Check(subSteps >= 1, "a physics step needs one sub-step at least, not {}", subSteps);
    _lastStep = dt;
    Sync();
    btContactSolverInfo& info = _native->world->getSolverInfo();
    info.m_numIterations = solverIterations;
    // Both factors get the same value, so penetration is mended at one rate whichever of them the
    // solver reads.
    info.m_erp = contactErp;
    info.m_erp2 = contactErp;
    // Split impulse mends penetration apart from the real velocities, so that pushing bodies out
    // of each other does not add speed.
    info.m_splitImpulse = 1;
    // A global of Bullet, shared by all worlds of the process.
    gDeactivationTime = sleepTime;
    // Bullet passes new gravity on to its bodies one by one, so this is done only after a change.
    if (ToGlm(_native->world->getGravity()) != gravity) _native->world->setGravity(ToBt(gravity));

    // A step of 0.02 s with 4 sub-steps gives 0.005 s each.
    const float h = dt / static_cast<float>(subSteps);
    _native->subStepLength = h;
    // Cleared once per step and not per sub-step, so that the pairs of all sub-steps gather here.
    _native->stepPairs.Clear();
    Builder::BeginStep(*_native);
    for (Joint* joint : _native->joints) Builder::TuneJoint(*_native, *joint->_native, h, jointErp);
    for (int s = 0; s < subSteps; ++s) {
        // The share of the step done when this sub-step ends: 0.25, 0.5, 0.75 and 1 for four
        // sub-steps.
        Builder::PrepareSubStep(*_native, static_cast<float>(s + 1) / static_cast<float>(subSteps));
        for (Joint* joint : _native->joints) Builder::DriveJoint(*joint->_native);
        Builder::BeginSweeps(*_native);
        {
            const LibraryTime timed(_librarySeconds);
            // With 0 as the sub-step limit Bullet advances by exactly h in one go, without its own
            // clock that saves up time and splits it.
            _native->world->stepSimulation(h, 0, h);
        }
        Builder::EndSweeps(*_native);
        Builder::ClampSpins(*_native);
    }
    Builder::EndStep(*_native);
    // Comes last, when the solver is done, so that changes made by receivers are picked up by the
    // next Sync.
    Builder::DeliverContacts(*_native);
}

std::size_t PhysicsWorld::bodyCount() const {
    return _native->bodies.size();
}

std::size_t PhysicsWorld::colliderCount() const {
    return _native->colliders.size();
}

void PhysicsWorld::Interpolate(float alpha) {
    // Time can run further than one step past the last; 1.3 becomes 1, so poses are not carried
    // beyond the last step.
    Builder::InterpolatePoses(*_native, std::clamp(alpha, 0.0f, 1.0f));
}

namespace {

// Collects the hits of one ray, in one of two modes: all of them, or only ones that are nearer
// than those before. The hit point is left for the caller, which knows the origin.
class RayCallback : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(LayerMask mask, bool all, bool triggers, float length)
        : _mask(mask), _all(all), _triggers(triggers), _length(length) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        // Bullet gives no shape info for simple shapes; -1 then stands for no part.
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderOf(object, index);
        // Returning the unchanged fraction leaves the ray at its length, so a collider that is
        // filtered out does not hide what lies behind it.
        if (!collider || !(_mask & (1u << collider->sceneObject().layer())) || (collider->isTrigger() && !_triggers))
            return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = object->getWorldTransform().getBasis() * normal;
        RaycastHit hit;
        hit.normal = glm::normalize(ToGlm(normal));
        // The fraction runs from 0 to 1 along the ray: 0.25 of a 40 m ray is 10 m.
        hit.distance = result.m_hitFraction * _length;
        hit.collider = collider;
        hit.rigidbody = BodyOf(object);
        // For a body's shape the index can name a child collider instead of a triangle, so it is
        // passed on only for static colliders.
        if (object->getUserIndex() == static_cast<int>(ObjectKind::StaticCollider)) hit.triangleIndex = index;
        hits.push_back(hit);
        // The fraction stays at its start value here, so farther hits are still reported. Below,
        // it shrinks to this hit and Bullet drops what lies beyond.
        if (_all) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = object;
        return result.m_hitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    LayerMask _mask;
    bool _all;
    bool _triggers;
    float _length;
};

// Collects the colliders that touch a query object which is not itself part of the world.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject& query, LayerMask mask, bool triggers)
        : _query(query), _mask(mask), _triggers(triggers) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also reports points where the surfaces are merely close; a positive distance
        // means a gap.
        if (point.getDistance() > 0) return 0;
        // The query object can be on either side of the pair, so the collider is taken from the
        // other one.
        const bool first = wrap0->getCollisionObject() == &_query;
        Collider* collider =
            first ? ColliderOf(wrap1->getCollisionObject(), index1) : ColliderOf(wrap0->getCollisionObject(), index0);
        if (!collider || !(_mask & (1u << collider->sceneObject().layer())) || (collider->isTrigger() && !_triggers))
            return 0;
        // One collider can report several points but is listed once.
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& _query;
    LayerMask _mask;
    bool _triggers;
};

std::vector<Collider*> Overlap(WorldNative& native, btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                               bool triggers) {
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCallback callback(query, mask, triggers);
    native.world->contactTest(&query, callback);
    // A member is not moved out by a plain return, so without std::move the list would be copied.
    return std::move(callback.found);
}

}  // namespace

// Returns false and leaves `hit` as it was when nothing is met, the length is not positive or the
// direction is almost zero.
bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask) {
    Sync();
    // The cap turns an infinite distance into an end point that can be computed.
    const float length = std::min(maxDistance, 1e6f);
    // Written as a negation so that a NaN length is turned away too.
    if (!(length > 0) || glm::length(direction) < 1e-9f) return false;
    const glm::vec3 to = origin + glm::normalize(direction) * length;
    RayCallback callback(mask, false, queriesHitTriggers, length);
    {
        const LibraryTime timed(_librarySeconds);
        // The ray test picks candidates by their bounding boxes, which must match the poses that
        // Sync may just have changed.
        _native->world->updateAabbs();
        _native->world->rayTest(ToBt(origin), ToBt(to), callback);
    }
    if (callback.hits.empty()) return false;
    hit = callback.hits.back();  // the nearest is the last one accepted
    // Keeps the smallest distance in whatever order the hits came.
    for (const RaycastHit& candidate : callback.hits)
        if (candidate.distance < hit.distance) hit = candidate;
    hit.point = origin + glm::normalize(direction) * hit.distance;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 LayerMask mask) {
    Sync();
    const float length = std::min(maxDistance, 1e6f);
    if (!(length > 0) || glm::length(direction) < 1e-9f) return {};
    const glm::vec3 unit = glm::normalize(direction);
    // In this mode the ray is never shortened, so the list comes in no useful order and is sorted
    // below.
    RayCallback callback(mask, true, queriesHitTriggers, length);
    {
        const LibraryTime timed(_librarySeconds);
        _native->world->updateAabbs();
        _native->world->rayTest(ToBt(origin), ToBt(origin + unit * length), callback);
    }
    for (RaycastHit& hit : callback.hits) hit.point = origin + unit * hit.distance;
    // Stable, so hits at equal distances keep the order in which they were reported.
    std::stable_sort(callback.hits.begin(), callback.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(callback.hits);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask) {
    Sync();
    const LibraryTime timed(_librarySeconds);
    _native->world->updateAabbs();
    // A negative radius counts as 0.
    btSphereShape shape(std::max(radius, 0.0f));
    return Overlap(*_native, shape, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask, queriesHitTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                                                LayerMask mask) {
    Sync();
    const LibraryTime timed(_librarySeconds);
    _native->world->updateAabbs();
    btBoxShape shape(ToBt(glm::max(halfExtents, glm::vec3(0))));
    // Drops the margin that a new Bullet box comes with. Negative extents were raised to 0 above.
    shape.setMargin(0);
    return Overlap(*_native, shape, btTransform(ToBt(rotation), ToBt(center)), mask, queriesHitTriggers);
}

}  // namespace mv8k::engine
