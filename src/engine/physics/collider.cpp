/*
 * Holds the engine's side of the colliders and announces changes by a version number: a setter
 * that alters the shape calls Reshape, which raises _shapeVersion, and the physics Builder
 * compares that number at its next sync. OnAttached and OnDestroyObject register the collider with
 * PhysicsWorld and take it out again. What Bullet knows of it hangs on _native, which may be null,
 * so bounds and attachedRigidbody have a fallback. The Describe functions publish the properties
 * through the same setters, so their checks hold there too.
 */
#include "engine/physics/collider.h"

#include "engine/core/fault.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/physics/internal/native.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

Collider::~Collider() = default;

void Collider::OnAttached() {
    PhysicsWorld::Instance().Register(*this);
}

// Leaves the world first, then destroys the copy that material() made; a material that came from
// outside is left alone.
void Collider::OnDestroyObject() {
    PhysicsWorld::Instance().Unregister(*this);
    if (PhysicsMaterial* own = _ownMaterial.TryGet()) ObjectStore::Instance().Destroy(*own);
    SceneBehaviour::OnDestroyObject();
}

void Collider::SetIsTrigger(bool isTrigger) {
    // An unchanged value stops here, since a raised version makes the Builder build the whole
    // shape anew.
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    Reshape();
}

// Needs no Reshape, as the material isn't part of the built shape. A copy made earlier by
// material() stays in _ownMaterial until the next material() call or OnDestroyObject destroys it.
void Collider::SetSharedMaterial(Handle<PhysicsMaterial> material) {
    _sharedMaterial = std::move(material);
}

// The existing copy is returned only while it is still the material in use. When SetSharedMaterial
// has put in another since, a new copy is made from that one and the old copy is destroyed.
PhysicsMaterial& Collider::material() {
    if (PhysicsMaterial* own = _ownMaterial.TryGet(); own && _sharedMaterial == _ownMaterial) return *own;
    auto& copy = ObjectStore::Instance().New<PhysicsMaterial>();
    if (PhysicsMaterial* shared = _sharedMaterial.TryGet()) {
        copy.SetName(shared->name() + " (Instance)");
        copy.dynamicFriction = shared->dynamicFriction;
        copy.staticFriction = shared->staticFriction;
        copy.bounciness = shared->bounciness;
        copy.frictionCombine = shared->frictionCombine;
        copy.bounceCombine = shared->bounceCombine;
    } else {
        copy.staticFriction = PhysicsWorld::Instance().defaultStaticFriction;
        copy.dynamicFriction = PhysicsWorld::Instance().defaultDynamicFriction;
    }
    if (PhysicsMaterial* old = _ownMaterial.TryGet()) ObjectStore::Instance().Destroy(*old);
    _ownMaterial = &copy;
    _sharedMaterial = _ownMaterial;
    return copy;
}

// The native link gives the body that the world last built the collider into. Without it, as for a
// static or not yet synced collider, the objects above are searched.
Rigidbody* Collider::attachedRigidbody() const {
    if (_native && _native->body) return _native->body->rigidbody;
    return sceneObject().GetComponentInParent<Rigidbody>(true);
}

// A static collider has a collision object of its own, while one on a body is a child of the
// body's compound. Before either is built, the result is an empty box at the transform's position.
Bounds Collider::bounds() const {
    if (!_native) return {transform().position(), glm::vec3(0)};
    btVector3 min, max;
    if (_native->object) {
        _native->object->getCollisionShape()->getAabb(_native->object->getWorldTransform(), min, max);
    } else if (_native->body && _native->body->body && _native->childIndex >= 0) {
        // The body's pose lies at its centre of mass and the child transforms are relative to that
        // centre, so their product is the shape's world pose.
        const btTransform world =
            _native->body->body->getWorldTransform() * _native->body->compound->getChildTransform(_native->childIndex);
        _native->shape->getAabb(world, min, max);
    } else {
        return {transform().position(), glm::vec3(0)};
    }
    return Bounds::FromMinMax(internal::ToGlm(min), internal::ToGlm(max));
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<SceneBehaviour>()
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("contactOffset", &Collider::contactOffset, &Collider::SetContactOffset)
        .Property("sharedMaterial", &Collider::sharedMaterial, &Collider::SetSharedMaterial)
        .Property("attachedRigidbody", [](Collider& c) { return Handle<Rigidbody>(c.attachedRigidbody()); });
}

void SphereCollider::SetCenter(glm::vec3 center) {
    _center = center;
    Reshape();
}

void SphereCollider::SetRadius(float radius) {
    // Zero passes. NaN is refused like a negative number, since the comparison is false for it.
    Check(radius >= 0, "a sphere's radius must not be negative: {}", radius);
    _radius = radius;
    Reshape();
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>()
        .Property("center", &SphereCollider::center, &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void BoxCollider::SetCenter(glm::vec3 center) {
    _center = center;
    Reshape();
}

void BoxCollider::SetSize(glm::vec3 size) {
    Check(size.x >= 0 && size.y >= 0 && size.z >= 0, "a box's size must not be negative");
    _size = size;
    Reshape();
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>()
        .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

void CapsuleCollider::SetCenter(glm::vec3 center) {
    _center = center;
    Reshape();
}

void CapsuleCollider::SetRadius(float radius) {
    Check(radius >= 0, "a capsule's radius must not be negative: {}", radius);
    _radius = radius;
    Reshape();
}

// Takes any height, because BuildShape lets the straight part shrink to zero at the least: height
// 0.4 with radius 0.5 gives a ball.
void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

// BuildShape uses the direction as an index into the scale vector, so it must stay within 0 to 2.
void CapsuleCollider::SetDirection(int direction) {
    Check(direction >= 0 && direction <= 2, "a capsule's direction is 0, 1 or 2, not {}", direction);
    _direction = direction;
    Reshape();
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

void CollisionMesh::Describe(TypeBuilder<CollisionMesh>& type) {
    type.Field("key", &CollisionMesh::key)
        .Field("vertices", &CollisionMesh::vertices)
        .Field("indices", &CollisionMesh::indices);
}

// A null mesh is allowed and takes the collider out of physics, as BuildShape then has nothing to
// build. Whether the indices fit the vertices is checked later, in MeshFor.
void MeshCollider::SetMesh(std::shared_ptr<CollisionMesh> mesh) {
    if (mesh) Check(mesh->indices.size() % 3 == 0, "a collision mesh needs three indices a triangle");
    _mesh = std::move(mesh);
    Reshape();
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Property("mesh", &MeshCollider::mesh, &MeshCollider::SetMesh);
}

}  // namespace mv8k::engine
