#include "engine/physics/internal/simulation.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::internal {

namespace {

constexpr int droppedPoint = 1 << 13;  // a manifold point flag of our own: removed before the solver runs

// A sphere's ground points within this height over the plane of a deeper contact are seams (m).
constexpr btScalar seamHeight = 0.002f;

bool IsRollingSphere(const Collider& collider, const btCollisionObject* object);

// A contact point of a rolling sphere as the narrow phase found it, before its manifold merged it with others.
struct SpherePoint {
    const btManifoldPoint* slot;  // where it went in its manifold
    btManifoldPoint point;
    Collider* sphere;
    btVector3 ground;
    btVector3 normal;  // of the ground, toward the sphere
    bool dropped = false;
};

std::vector<SpherePoint>& FoundSpherePoints() {
    static thread_local std::vector<SpherePoint> points;
    return points;
}

bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                  const btCollisionObjectWrapper* wrap1, int, int index1) {
    const btCollisionObject* o0 = wrap0->getCollisionObject();
    const btCollisionObject* o1 = wrap1->getCollisionObject();
    Collider* c0 = ColliderOf(o0, index0);
    Collider* c1 = ColliderOf(o1, index1);
    if (!c0 || !c1 || c0->isTrigger() || c1->isTrigger()) return false;
    if (IsRollingSphere(*c0, o0))
        FoundSpherePoints().push_back({&point, point, c0, point.m_positionWorldOnB, point.m_normalWorldOnB});
    if (IsRollingSphere(*c1, o1))
        FoundSpherePoints().push_back({&point, point, c1, point.m_positionWorldOnA, -point.m_normalWorldOnB});
    return false;
}

Collider* ColliderOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

bool ChildShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    Collider* first = ColliderOfShape(a);
    Collider* second = ColliderOfShape(b);
    return !first || !second || CollidersMeet(*first, *second);
}

bool IsDynamic(const btCollisionObject* object) {
    return object->getUserIndex() == static_cast<int>(ObjectKind::Body) && !object->isStaticOrKinematicObject();
}

template <class F>
void ForEachCollider(const btCollisionObject* object, F&& visit) {
    if (object->getUserIndex() == static_cast<int>(ObjectKind::Body)) {
        for (Collider* collider : static_cast<BodyNative*>(object->getUserPointer())->colliders) visit(*collider);
    } else if (object->getUserIndex() == static_cast<int>(ObjectKind::StaticCollider)) {
        visit(*static_cast<ColliderNative*>(object->getUserPointer())->collider);
    }
}

class OverlapFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        if (a->getUserIndex() == 0 || b->getUserIndex() == 0) return true;  // a query's own object
        const bool anyDynamic = IsDynamic(a) || IsDynamic(b);
        bool meet = false;
        ForEachCollider(a, [&](const Collider& first) {
            ForEachCollider(b, [&](const Collider& second) {
                if (meet || !CollidersMeet(first, second)) return;
                // Kinematic and static colliders meet only where a trigger reports it.
                meet = anyDynamic || first.isTrigger() || second.isTrigger();
            });
        });
        if (!meet) return false;
        const bool aBody = a->getUserIndex() == static_cast<int>(ObjectKind::Body);
        const bool bBody = b->getUserIndex() == static_cast<int>(ObjectKind::Body);
        return aBody || bBody;
    }
};

btVector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(object);
    if (!body) return {0, 0, 0};
    return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

const PhysicsMaterial* MaterialOf(const Collider& collider) {
    return collider.sharedMaterial().TryGet();
}

void ApplyMaterials(btManifoldPoint& point, const Collider& a, const Collider& b, btScalar slip) {
    const PhysicsWorld& world = PhysicsWorld::Instance();
    const PhysicsMaterial* ma = MaterialOf(a);
    const PhysicsMaterial* mb = MaterialOf(b);
    const bool holding = slip < world.staticFrictionSpeed;
    const auto friction = [&](const PhysicsMaterial* m) {
        if (!m) return holding ? world.defaultStaticFriction : world.defaultDynamicFriction;
        return holding ? m->staticFriction : m->dynamicFriction;
    };
    const auto mode = [](const PhysicsMaterial* m, bool bounce) {
        if (!m) return PhysicsMaterialCombine::Average;
        return bounce ? m->bounceCombine : m->frictionCombine;
    };
    point.m_combinedFriction = PhysicsMaterial::Combine(friction(ma), mode(ma, false), friction(mb), mode(mb, false));
    point.m_combinedRestitution =
        PhysicsMaterial::Combine(ma ? ma->bounciness : 0, mode(ma, true), mb ? mb->bounciness : 0, mode(mb, true));
}

PairState& PairOf(WorldNative& owner, Collider& a, Collider& b, bool& swapped) {
    swapped = b.instanceId() < a.instanceId();
    Collider& first = swapped ? b : a;
    Collider& second = swapped ? a : b;
    PairState& pair = owner.stepPairs[{first.instanceId(), second.instanceId()}];
    if (!pair.a.isAlive()) {
        pair.a = &first;
        pair.b = &second;
    }
    return pair;
}

bool IsRollingSphere(const Collider& collider, const btCollisionObject* object) {
    return IsDynamic(object) && collider.As<SphereCollider>() != nullptr;
}

// Drops the contacts of each rolling sphere that lie on or just above the plane of a deeper contact of the
// same sphere: the edges and seams between flush surfaces, which would throw the sphere up.
void DropSeams(std::vector<SpherePoint>& points) {
    // Stable and without a buffer: a sphere has a handful of points.
    const auto before = [](const SpherePoint& x, const SpherePoint& y) {
        if (x.sphere != y.sphere) return x.sphere->instanceId() < y.sphere->instanceId();
        return x.point.getDistance() < y.point.getDistance();
    };
    for (std::size_t i = 1; i < points.size(); ++i)
        for (std::size_t j = i; j > 0 && before(points[j], points[j - 1]); --j) std::swap(points[j], points[j - 1]);
    for (std::size_t start = 0; start < points.size();) {
        std::size_t end = start;
        while (end < points.size() && points[end].sphere == points[start].sphere) ++end;
        for (std::size_t i = start + 1; i < end; ++i) {
            for (std::size_t deeper = start; deeper < i && !points[i].dropped; ++deeper) {
                const SpherePoint& q = points[deeper];
                if (q.dropped || !(q.point.getDistance() < points[i].point.getDistance())) continue;
                points[i].dropped = (points[i].ground - q.ground).dot(q.normal) < seamHeight;
            }
        }
        start = end;
    }
}

bool Holds(btPersistentManifold& manifold, const btManifoldPoint* slot) {
    const btManifoldPoint* first = &manifold.getContactPoint(0);
    return slot >= first && slot < first + MANIFOLD_CACHE_SIZE;
}

// The manifolds of rolling spheres are made anew from the points found in this sub-step that are no seams.
void RebuildSphereManifolds(btDispatcher& dispatcher) {
    std::vector<SpherePoint>& found = FoundSpherePoints();
    DropSeams(found);
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        const btManifoldPoint& sample = manifold->getContactPoint(0);
        Collider* c0 = ColliderOf(o0, sample.m_index0);
        Collider* c1 = ColliderOf(o1, sample.m_index1);
        if (!c0 || !c1 || c0->isTrigger() || c1->isTrigger()) continue;
        if (!IsRollingSphere(*c0, o0) && !IsRollingSphere(*c1, o1)) continue;
        if (!o0->isActive() && !o1->isActive()) continue;  // asleep: the narrow phase did not look again
        static thread_local std::vector<btManifoldPoint> survivors;
        survivors.clear();
        // A point of two spheres is found once for each; dropped for either, it goes.
        const auto dropped = [&](const btManifoldPoint& candidate) {
            return std::any_of(found.begin(), found.end(), [&](const SpherePoint& other) {
                return other.dropped && other.point.m_positionWorldOnA == candidate.m_positionWorldOnA;
            });
        };
        for (const SpherePoint& point : found) {
            if (!Holds(*manifold, point.slot) || dropped(point.point)) continue;
            const bool known = std::any_of(survivors.begin(), survivors.end(), [&](const btManifoldPoint& kept) {
                return kept.m_positionWorldOnA == point.point.m_positionWorldOnA;
            });
            if (!known) survivors.push_back(point.point);
        }
        manifold->clearManifold();
        for (const btManifoldPoint& point : survivors) manifold->addManifoldPoint(point);
    }
    found.clear();
}

// Trigger overlaps are noted and, where the objects respond, taken out; other points get their materials.
void NoteTriggersAndMaterials(WorldNative& owner, btPersistentManifold& manifold) {
    const btCollisionObject* o0 = manifold.getBody0();
    const btCollisionObject* o1 = manifold.getBody1();
    const bool responds = o0->hasContactResponse() && o1->hasContactResponse();
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        btManifoldPoint& point = manifold.getContactPoint(p);
        Collider* c0 = ColliderOf(o0, point.m_index0);
        Collider* c1 = ColliderOf(o1, point.m_index1);
        if (!c0 || !c1) continue;
        if (c0->isTrigger() || c1->isTrigger()) {
            bool swapped = false;
            if (point.getDistance() <= 0) PairOf(owner, *c0, *c1, swapped).trigger = true;
            if (responds) point.m_contactPointFlags |= droppedPoint;
            continue;
        }
        const btVector3& normal = point.m_normalWorldOnB;
        const btVector3 relative = VelocityAt(o0, point.m_positionWorldOnA) - VelocityAt(o1, point.m_positionWorldOnB);
        const btVector3 tangential = relative - normal * relative.dot(normal);
        ApplyMaterials(point, *c0, *c1, tangential.length());
    }
    for (int p = manifold.getNumContacts() - 1; p >= 0; --p)
        if (manifold.getContactPoint(p).m_contactPointFlags & droppedPoint) manifold.removeContactPoint(p);
}

// Touching pairs of the step, with their relative velocity when first seen, before the solver acts on it.
void NoteContacts(WorldNative& owner, btPersistentManifold& manifold) {
    const btCollisionObject* o0 = manifold.getBody0();
    const btCollisionObject* o1 = manifold.getBody1();
    if (!o0->hasContactResponse() || !o1->hasContactResponse()) return;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        Collider* c0 = ColliderOf(o0, point.m_index0);
        Collider* c1 = ColliderOf(o1, point.m_index1);
        if (!c0 || !c1) continue;
        if (point.getDistance() >= std::max(c0->contactOffset(), c1->contactOffset())) continue;
        bool swapped = false;
        PairState& pair = PairOf(owner, *c0, *c1, swapped);
        if (pair.velocityKnown) continue;
        const btVector3 relative = VelocityAt(o0, point.m_positionWorldOnA) - VelocityAt(o1, point.m_positionWorldOnB);
        pair.relativeVelocity = ToGlm(swapped ? -relative : relative);
        pair.velocityKnown = true;
    }
}

void PreSolve(WorldNative& owner, btDispatcher& dispatcher) {
    RebuildSphereManifolds(dispatcher);
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        NoteTriggersAndMaterials(owner, manifold);
        NoteContacts(owner, manifold);
    }
}

void PostSolve(WorldNative& owner, btDispatcher& dispatcher) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.m_appliedImpulse == 0) continue;
            Collider* c0 = ColliderOf(o0, point.m_index0);
            Collider* c1 = ColliderOf(o1, point.m_index1);
            if (!c0 || !c1) continue;
            const bool swapped = c1->instanceId() < c0->instanceId();
            PairState* found = owner.stepPairs.Find(swapped ? PairKey{c1->instanceId(), c0->instanceId()}
                                                            : PairKey{c0->instanceId(), c1->instanceId()});
            if (!found) continue;
            const btVector3 onFirst = point.m_normalWorldOnB * point.m_appliedImpulse;
            found->impulseOnA += ToGlm(swapped ? -onFirst : onFirst);
        }
    }
}

// Whether the shape belongs to a trigger collider (a query's own shape belongs to none).
bool IsTriggerShape(const btCollisionShape* shape) {
    const Collider* collider = ColliderOfShape(shape);
    return collider && collider->isTrigger();
}

// A sphere against a box, one of them a trigger: the contact that the library's general convex search would
// find, taken straight from the geometry. A trigger only asks whether the two overlap, yet a sphere inside a
// box (the bike inside the long box of the race camera's view, every sub-step of a race) sent the general
// search on to its penetration depth, the dearest part of the whole step. The manifold is made, kept, shared and
// refreshed as the library's own convex pair does it, so that every other pair keeps its place.
class SphereBoxOverlap : public btActivatingCollisionAlgorithm {
public:
    SphereBoxOverlap(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                     const btCollisionObjectWrapper* b)
        : btActivatingCollisionAlgorithm(info, a, b), _manifold(info.m_manifold) {}

    ~SphereBoxOverlap() override {
        if (_ownManifold && _manifold) m_dispatcher->releaseManifold(_manifold);
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* result) override {
        if (!_manifold) {
            _manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
            _ownManifold = true;
        }
        result->setPersistentManifold(_manifold);
        const bool sphereFirst = a->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        const btCollisionObjectWrapper* sphereWrap = sphereFirst ? a : b;
        const btCollisionObjectWrapper* boxWrap = sphereFirst ? b : a;
        const auto* sphere = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape());
        const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
        const btTransform& pose = boxWrap->getWorldTransform();
        const btVector3 center = sphereWrap->getWorldTransform().getOrigin();
        // The box is its core grown by its margin; the sphere its centre grown by its radius.
        const btVector3 local = pose.invXform(center);
        const btVector3& core = box->getHalfExtentsWithoutMargin();
        const btScalar margin = box->getMargin();
        const btScalar radius = sphere->getRadius();
        btVector3 nearest(btClamped(local.x(), -core.x(), core.x()), btClamped(local.y(), -core.y(), core.y()),
                          btClamped(local.z(), -core.z(), core.z()));
        const btVector3 outward = local - nearest;
        const btScalar gap = outward.length();
        btVector3 normal;  // from the box toward the sphere, in the box's frame
        btScalar depth;
        if (gap > SIMD_EPSILON) {
            normal = outward / gap;
            nearest += normal * margin;
            depth = gap - margin - radius;
        } else {
            // The centre within the core: out through the nearest face.
            int axis = 0;
            btScalar least = core[0] - btFabs(local[0]);
            for (int i = 1; i < 3; ++i)
                if (core[i] - btFabs(local[i]) < least) least = core[axis = i] - btFabs(local[i]);
            const btScalar side = local[axis] < 0 ? -1 : 1;
            normal.setZero();
            normal[axis] = side;
            nearest = local;
            nearest[axis] = side * (core[axis] + margin);
            depth = -least - margin - radius;
        }
        const btVector3 worldNormal = pose.getBasis() * normal;
        if (sphereFirst)
            result->addContactPoint(worldNormal, pose * nearest, depth);
        else
            result->addContactPoint(-worldNormal, center - worldNormal * radius, depth);
        if (_ownManifold) result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_manifold && _ownManifold) manifolds.push_back(_manifold);
    }

private:
    btPersistentManifold* _manifold;
    bool _ownManifold = false;
};

// Takes trigger pairs of a sphere and a box; hands every other pair to the library's way for them.
class SphereBoxOverlapFunc : public btCollisionAlgorithmCreateFunc {
public:
    explicit SphereBoxOverlapFunc(btCollisionAlgorithmCreateFunc* library) : _library(library) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        if (!IsTriggerShape(a->getCollisionShape()) && !IsTriggerShape(b->getCollisionShape()))
            return _library->CreateCollisionAlgorithm(info, a, b);
        // The dispatcher's pool holds blocks of the largest of the library's own pairs.
        static_assert(sizeof(SphereBoxOverlap) <= sizeof(btConvexConvexAlgorithm));
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereBoxOverlap));
        return new (memory) SphereBoxOverlap(info, a, b);
    }

private:
    btCollisionAlgorithmCreateFunc* _library;
};

}  // namespace

Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == static_cast<int>(ObjectKind::StaticCollider))
        return static_cast<ColliderNative*>(object->getUserPointer())->collider;
    if (object->getUserIndex() != static_cast<int>(ObjectKind::Body)) return nullptr;
    const auto& colliders = static_cast<BodyNative*>(object->getUserPointer())->colliders;
    if (childIndex >= 0 && childIndex < static_cast<int>(colliders.size())) return colliders[childIndex];
    return colliders.size() == 1 ? colliders.front() : nullptr;
}

Rigidbody* BodyOf(const btCollisionObject* object) {
    if (object->getUserIndex() != static_cast<int>(ObjectKind::Body)) return nullptr;
    return static_cast<BodyNative*>(object->getUserPointer())->rigidbody;
}

bool CollidersMeet(const Collider& a, const Collider& b) {
    const PhysicsWorld& world = PhysicsWorld::Instance();
    if (world.GetIgnoreLayerCollision(a.sceneObject().layer(), b.sceneObject().layer())) return false;
    return !world.GetIgnoreCollision(a, b);
}

std::unique_ptr<btOverlapFilterCallback> MakeOverlapFilter() {
    return std::make_unique<OverlapFilter>();
}

void InstallOverlapTests(WorldNative& world) {
    for (const auto& [first, second] : {std::pair{SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                                        std::pair{BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE}}) {
        auto func =
            std::make_unique<SphereBoxOverlapFunc>(world.configuration.getCollisionAlgorithmCreateFunc(first, second));
        world.dispatcher.registerCollisionCreateFunc(first, second, func.get());
        world.createFuncs.push_back(std::move(func));
    }
}

void InstallCallbacks() {
    gContactAddedCallback = &ContactAdded;
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
}

DynamicsWorld::DynamicsWorld(WorldNative& owner)
    : btDiscreteDynamicsWorld(&owner.dispatcher, &owner.broadphase, &owner.solver, &owner.configuration),
      _owner(owner) {}

void DynamicsWorld::updateAabbs() {
    // The update of an unchanged box below is that of this version of the library's broadphase.
    if constexpr (BT_BULLET_VERSION != 324) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    auto& broadphase = static_cast<btDbvtBroadphase&>(*getBroadphase());
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        auto* proxy = static_cast<btDbvtProxy*>(object->getBroadphaseHandle());
        if (object->getUserIndex() != static_cast<int>(ObjectKind::StaticCollider) || !proxy) {
            updateSingleAabb(object);
            continue;
        }
        // A static collider's box is worked out again only when the broadphase holds another than this loop last
        // gave it: a proxy made anew holds the shape's box alone, without the contact margin, and a collider
        // placed anew gets its box there. One in the tree of fixed boxes goes back to the moving ones as before.
        ColliderNative& native = *static_cast<ColliderNative*>(object->getUserPointer());
        if (proxy->stage == btDbvtBroadphase::STAGECOUNT || proxy->m_aabbMin != native.boxMin ||
            proxy->m_aabbMax != native.boxMax) {
            updateSingleAabb(object);
            native.boxMin = proxy->m_aabbMin;
            native.boxMax = proxy->m_aabbMax;
            continue;
        }
        // What the broadphase does with a box that has not changed, in its tree of moving boxes: it counts the
        // update and moves the proxy to the head of the current stage's list, where the next passes look.
        ++broadphase.m_updates_call;
        btDbvtProxy*& from = broadphase.m_stageRoots[proxy->stage];
        if (proxy->links[0])
            proxy->links[0]->links[1] = proxy->links[1];
        else
            from = proxy->links[1];
        if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
        btDbvtProxy*& to = broadphase.m_stageRoots[broadphase.m_stageCurrent];
        proxy->links[0] = nullptr;
        proxy->links[1] = to;
        proxy->stage = broadphase.m_stageCurrent;
        if (to) to->links[0] = proxy;
        to = proxy;
    }
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    PreSolve(_owner, *getDispatcher());
    btDiscreteDynamicsWorld::solveConstraints(solverInfo);
    PostSolve(_owner, *getDispatcher());
}

}  // namespace mv8k::engine::internal
