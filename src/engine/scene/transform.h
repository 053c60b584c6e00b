#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace mv8k::engine {

// A node of the scene tree. y is up, z runs along the track, x is depth; left-handed, so a positive turn
// about x puts the nose down. Euler angles are in degrees, applied z, then x, then y.
template <class T>
class TypeBuilder;

class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Transform* parent() const { return _parent; }
    // Refused (false) when `parent` is this transform or one of its descendants.
    bool SetParent(Transform* parent, bool worldPositionStays = true);

    std::size_t childCount() const { return _children.size(); }
    Transform& GetChild(std::size_t index) const;
    std::span<Transform* const> children() const { return _children; }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of names ("Body/Seat"); nullptr when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    glm::vec3 localPosition() const { return _localPosition; }
    glm::quat localRotation() const { return _localRotation; }
    glm::vec3 localScale() const { return _localScale; }
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(glm::quat rotation);
    void SetLocalScale(glm::vec3 scale);
    // One change for both, so that the tree below is marked once.
    void SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 point) const;
    glm::vec3 TransformDirection(glm::vec3 direction) const { return rotation() * direction; }
    glm::vec3 TransformVector(glm::vec3 vector) const;
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformDirection(glm::vec3 direction) const;
    void Translate(glm::vec3 offset) { SetPosition(position() + offset); }
    void Rotate(glm::vec3 eulerDegrees);

    // Grows with every change of this transform or of an ancestor; physics and rendering compare it.
    uint64_t version() const { return _version; }

protected:
    EngineObject& destructionRoot() override;
    // Runs after SetParent moved this transform under another parent.
    virtual void OnTransformParentChanged() {}

private:
    friend class SceneObject;

    void Touch();
    void Detach();
    void Attach(Transform* parent, std::size_t index);

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    // What the world pose gives, made on first use after a change of this transform or of an ancestor.
    enum Cached : uint8_t { worldMatrix = 1, inverseMatrix = 2, worldRotation = 4, worldScale = 8 };
    mutable uint8_t _cached = 0;
    mutable glm::mat4 _world{1};
    mutable glm::mat4 _inverse{1};
    mutable glm::quat _rotation{1, 0, 0, 0};
    mutable glm::vec3 _scale{1};
    uint64_t _version = 0;
};

// Euler conversions of the engine's convention: z, then x, then y, in degrees, read back in [0, 360).
glm::quat QuaternionFromEuler(glm::vec3 degrees);
glm::vec3 EulerFromQuaternion(glm::quat rotation);

}  // namespace mv8k::engine
