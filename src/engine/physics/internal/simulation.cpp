#include "engine/physics/internal/simulation.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::internal {

namespace {

// Manifold point flags of our own, above those of the solver.
constexpr int freshPoint = 1 << 12;    // found again in this sub-step
constexpr int droppedPoint = 1 << 13;  // to be removed before the solver runs

// A sphere's ground points within this height over the plane of a deeper contact are seams (m).
constexpr btScalar seamHeight = 0.002f;

bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                  int, int) {
    point.m_contactPointFlags |= freshPoint;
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

struct SpherePoint {
    Collider* sphere;
    btManifoldPoint* point;
    btVector3 ground;
    btVector3 normal;  // of the ground, toward the sphere
    btScalar distance;
};

bool IsRollingSphere(const Collider& collider, const btCollisionObject* object) {
    return IsDynamic(object) && dynamic_cast<const SphereCollider*>(&collider) != nullptr;
}

// Drops the contacts of each rolling sphere that lie on or just above the plane of a deeper contact of the
// same sphere: the edges and seams between flush surfaces, which would throw the sphere up.
void DropSeams(std::vector<SpherePoint>& points) {
    std::stable_sort(points.begin(), points.end(), [](const SpherePoint& x, const SpherePoint& y) {
        if (x.sphere != y.sphere) return x.sphere->instanceId() < y.sphere->instanceId();
        return x.distance < y.distance;
    });
    for (std::size_t start = 0; start < points.size();) {
        std::size_t end = start;
        while (end < points.size() && points[end].sphere == points[start].sphere) ++end;
        for (std::size_t i = start + 1; i < end; ++i) {
            for (std::size_t deeper = start; deeper < i; ++deeper) {
                const SpherePoint& q = points[deeper];
                if (q.point->m_contactPointFlags & droppedPoint || !(q.distance < points[i].distance)) continue;
                if ((points[i].ground - q.ground).dot(q.normal) < seamHeight) {
                    points[i].point->m_contactPointFlags |= droppedPoint;
                    break;
                }
            }
        }
        start = end;
    }
}

void PreSolve(WorldNative& owner, btDispatcher& dispatcher) {
    static thread_local std::vector<SpherePoint> spheres;
    spheres.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        const bool responds = o0->hasContactResponse() && o1->hasContactResponse();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            btManifoldPoint& point = manifold->getContactPoint(p);
            const bool fresh = point.m_contactPointFlags & freshPoint;
            point.m_contactPointFlags &= ~freshPoint;
            Collider* c0 = ColliderOf(o0, point.m_index0);
            Collider* c1 = ColliderOf(o1, point.m_index1);
            if (!c0 || !c1) continue;
            if (c0->isTrigger() || c1->isTrigger()) {
                bool swapped = false;
                if (point.getDistance() <= 0) PairOf(owner, *c0, *c1, swapped).trigger = true;
                if (responds) point.m_contactPointFlags |= droppedPoint;
                continue;
            }
            const bool s0 = IsRollingSphere(*c0, o0);
            const bool s1 = IsRollingSphere(*c1, o1);
            const bool awake = o0->isActive() || o1->isActive();
            if ((s0 || s1) && !fresh && awake) {
                point.m_contactPointFlags |= droppedPoint;
                continue;
            }
            const btVector3& normal = point.m_normalWorldOnB;
            if (s0) spheres.push_back({c0, &point, point.m_positionWorldOnB, normal, point.getDistance()});
            if (s1) spheres.push_back({c1, &point, point.m_positionWorldOnA, -normal, point.getDistance()});
            const btVector3 relative =
                VelocityAt(o0, point.m_positionWorldOnA) - VelocityAt(o1, point.m_positionWorldOnB);
            const btVector3 tangential = relative - normal * relative.dot(normal);
            ApplyMaterials(point, *c0, *c1, tangential.length());
        }
    }
    DropSeams(spheres);
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = manifold->getNumContacts() - 1; p >= 0; --p)
            if (manifold->getContactPoint(p).m_contactPointFlags & droppedPoint) manifold->removeContactPoint(p);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* c0 = ColliderOf(o0, point.m_index0);
            Collider* c1 = ColliderOf(o1, point.m_index1);
            if (!c0 || !c1) continue;
            if (point.getDistance() >= std::max(c0->contactOffset(), c1->contactOffset())) continue;
            bool swapped = false;
            PairState& pair = PairOf(owner, *c0, *c1, swapped);
            if (pair.velocityKnown) continue;
            const btVector3 relative =
                VelocityAt(o0, point.m_positionWorldOnA) - VelocityAt(o1, point.m_positionWorldOnB);
            pair.relativeVelocity = ToGlm(swapped ? -relative : relative);
            pair.velocityKnown = true;
        }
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
            auto found = owner.stepPairs.find(swapped ? PairKey{c1->instanceId(), c0->instanceId()}
                                                      : PairKey{c0->instanceId(), c1->instanceId()});
            if (found == owner.stepPairs.end()) continue;
            const btVector3 onFirst = point.m_normalWorldOnB * point.m_appliedImpulse;
            found->second.impulseOnA += ToGlm(swapped ? -onFirst : onFirst);
        }
    }
}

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

void InstallCallbacks() {
    gContactAddedCallback = &ContactAdded;
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
}

DynamicsWorld::DynamicsWorld(WorldNative& owner)
    : btDiscreteDynamicsWorld(&owner.dispatcher, &owner.broadphase, &owner.solver, &owner.configuration),
      _owner(owner) {}

void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    PreSolve(_owner, *getDispatcher());
    btDiscreteDynamicsWorld::solveConstraints(solverInfo);
    PostSolve(_owner, *getDispatcher());
}

}  // namespace mv8k::engine::internal
