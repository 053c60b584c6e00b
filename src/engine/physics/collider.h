#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {

class Rigidbody;
template <class T>
class TypeBuilder;

namespace internal {
class Builder;
struct ColliderNative;
}  // namespace internal

// A shape that takes part in physics. It belongs to the nearest Rigidbody on its object or above it; without
// one it is static. Sizes are in the object's local units and follow its world scale.
class Collider : public SceneBehaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Contacts count from this distance on (m).
    float contactOffset() const { return _contactOffset; }
    void SetContactOffset(float offset) { _contactOffset = offset; }

    // The material shared with other colliders; unset uses the world's default values.
    Handle<PhysicsMaterial> sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(Handle<PhysicsMaterial> material);
    // This collider's own material: a copy of the shared one, made on first use and destroyed with the
    // collider.
    PhysicsMaterial& material();
    void SetMaterial(Handle<PhysicsMaterial> material) { SetSharedMaterial(std::move(material)); }

    // The body that carries this collider, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as the world last placed it.
    Bounds bounds() const;

    uint64_t shapeVersion() const { return _shapeVersion; }
    internal::ColliderNative* native() const { return _native; }

    static void Describe(TypeBuilder<Collider>& type);

protected:
    Collider() = default;
    void OnAttached() override;
    void OnDestroyObject() override;
    void Reshape() { ++_shapeVersion; }

private:
    friend class PhysicsWorld;
    friend class internal::Builder;

    bool _isTrigger = false;
    float _contactOffset = 0.01f;
    Handle<PhysicsMaterial> _sharedMaterial;
    Handle<PhysicsMaterial> _ownMaterial;
    uint64_t _shapeVersion = 1;
    internal::ColliderNative* _native = nullptr;
};

class SphereCollider : public Collider {
public:
    glm::vec3 center() const { return _center; }
    void SetCenter(glm::vec3 center);
    float radius() const { return _radius; }
    void SetRadius(float radius);

    static void Describe(TypeBuilder<SphereCollider>& type);

private:
    glm::vec3 _center{0};
    float _radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    glm::vec3 center() const { return _center; }
    void SetCenter(glm::vec3 center);
    glm::vec3 size() const { return _size; }
    void SetSize(glm::vec3 size);

    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    glm::vec3 _center{0};
    glm::vec3 _size{1};
};

// A cylinder with round ends along one local axis (0 x, 1 y, 2 z); height includes both ends.
class CapsuleCollider : public Collider {
public:
    glm::vec3 center() const { return _center; }
    void SetCenter(glm::vec3 center);
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int direction);

    static void Describe(TypeBuilder<CapsuleCollider>& type);

private:
    glm::vec3 _center{0};
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

// Triangles for a static mesh collider. Meshes with the same key share one collision shape.
struct CollisionMesh {
    std::string key;
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;  // three a triangle

    static void Describe(TypeBuilder<CollisionMesh>& type);
};

// A static triangle mesh. On a body it takes no part (the world logs a warning once).
class MeshCollider : public Collider {
public:
    const std::shared_ptr<CollisionMesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<CollisionMesh> mesh);

    static void Describe(TypeBuilder<MeshCollider>& type);

private:
    std::shared_ptr<CollisionMesh> _mesh;
};

}  // namespace mv8k::engine
