/*
 * Holds the scene tree's links and each node's local pose, and derives world poses from them on
 * demand. A setter stores a local value and calls Touch, which drops the cached world values of
 * the whole subtree; the next read rebuilds them, asking the parent first. World setters convert
 * into the parent's space and store a local value too. Changes of parent or order go through
 * Detach and then Attach, which also keep the list of root objects in step.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

namespace {
// Degrees per radian: multiply to get degrees, divide to get radians.
constexpr float degrees = 180.0f / 3.14159265358979f;

float Wrap360(float angle) {
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which would fall outside [0, 360).
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

glm::quat QuaternionFromEuler(glm::vec3 angles) {
    const glm::vec3 r = angles / degrees;
    const glm::quat x = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return y * x * z;  // z first, then x, then y
}

glm::vec3 EulerFromQuaternion(glm::quat q) {
    // Rotation matrix R = Ry * Rx * Rz; its (1,2) entry is -sin(x).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[column][row].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // asin yields x from -90 to 90 only, so other inputs come back as an equal turn with different
    // angles: (100, 0, 0) reads as (80, 180, 180). The clamp above keeps rounding past 1 from
    // giving NaN.
    float x = std::asin(sinX), y, z;
    // Near 1 the cosine of x vanishes, and with it both arguments of each atan2 below, so y and z
    // can no longer be told apart. With x at 90 only y - z is left: (90, 30, 10) reads back as
    // (90, 20, 0).
    if (std::abs(sinX) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: the turn about z folds into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * degrees), Wrap360(y * degrees), Wrap360(z * degrees)};
}

void Transform::Describe(TypeBuilder<Transform>& type) {
    // Registered with their setters, so that a write by reflection also reaches Touch.
    type.Base<Component>()
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles);
}

// A transform stands for its whole scene object, which cannot do without one. Once the owner is
// itself being destroyed, the transform answers with itself.
EngineObject& Transform::destructionRoot() {
    SceneObject& owner = sceneObject();
    return owner.isDestroying() ? static_cast<EngineObject&>(*this) : owner;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return true;
    // Taking a descendant as parent would close a loop, and the walks up and down the tree would
    // never end.
    if (parent && (parent == this || parent->IsChildOf(*this))) return false;
    // The world pose must be read before the links change, since a value not yet cached is worked
    // out through the current parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    Detach();
    Attach(parent, parent ? parent->_children.size() : SIZE_MAX);
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1);
        // A world scale of 2 under a parent scale of 4 gives 0.5; a parent axis scaled to 0 gives
        // 0 instead of a division by zero.
        auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    // Needed when the local pose is kept: no setter has run then, yet the new parent changes the
    // world pose.
    Touch();
    // The hooks come last, so that they see the final links and pose.
    sceneObject().OnParentChanged();
    OnTransformParentChanged();
    return true;
}

// Leaves the node neither a child nor a root, so an Attach must follow. Neither of the two calls
// Touch; a caller that changes the parent has to.
void Transform::Detach() {
    SceneChanges::HierarchyChanged();
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    } else {
        sceneObject().LeaveRoots();
    }
}

void Transform::Attach(Transform* parent, std::size_t index) {
    SceneChanges::HierarchyChanged();
    _parent = parent;
    if (parent) {
        auto& siblings = parent->_children;
        // An index past the end means the end, which is what SetAsLastSibling relies on.
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    } else {
        sceneObject().JoinRoots(index);
    }
}

Transform& Transform::GetChild(std::size_t index) const {
    Check(index < _children.size(), "Transform child out of bounds: {} of {}", index, _children.size());
    return *_children[index];
}

std::size_t Transform::GetSiblingIndex() const {
    if (!_parent) return sceneObject().RootIndex();
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts the siblings without this one: moving A to 2 in A B C D gives B C A D. The
// parent is saved because Detach clears it, and the pose needs no Touch as the parent stays the
// same.
void Transform::SetSiblingIndex(std::size_t index) {
    Transform* parent = _parent;
    Detach();
    Attach(parent, index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}

// Takes the first child of each name and never goes back: with two children named "Body", a "Seat"
// under the second is not found. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : node->_children)
            if (child->sceneObject().name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node);
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->_parent)
        if (node == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* node = this;
    while (node->_parent) node = node->_parent;
    return *node;
}

// Visits every descendant, cached or not, so that their versions also show a change made above
// them. Setting several values one by one repeats this walk.
void Transform::Touch() {
    ++_version;
    _cached = 0;
    for (Transform* child : _children) child->Touch();
}

void Transform::SetLocalPosition(glm::vec3 position) {
    _localPosition = position;
    Touch();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Kept at unit length, as the conversion to a matrix expects, and so that repeated Rotate
    // calls do not build up rounding errors.
    _localRotation = glm::normalize(rotation);
    Touch();
}

void Transform::SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    Touch();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    _localScale = scale;
    Touch();
}

glm::vec3 Transform::localEulerAngles() const {
    return EulerFromQuaternion(_localRotation);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(QuaternionFromEuler(degrees));
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (!(_cached & worldMatrix)) {
        // Translation, rotation and scale, written out: the same values as the product of their matrices.
        const glm::mat3 turn = glm::mat3_cast(_localRotation);
        const glm::mat4 local(glm::vec4(turn[0] * _localScale.x, 0), glm::vec4(turn[1] * _localScale.y, 0),
                              glm::vec4(turn[2] * _localScale.z, 0), glm::vec4(_localPosition, 1));
        // The parent's matrix goes on the left, so a point takes the local pose first and then
        // those of the ancestors.
        _world = _parent ? _parent->localToWorldMatrix() * local : local;
        _cached |= worldMatrix;
    }
    return _world;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    if (!(_cached & inverseMatrix)) {
        _inverse = glm::inverse(localToWorldMatrix());
        _cached |= inverseMatrix;
    }
    return _inverse;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    if (!(_cached & worldRotation)) {
        _rotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
        _cached |= worldRotation;
    }
    return _rotation;
}

// Multiplies the scales axis by axis and ignores rotation, so it is exact only without turns below
// uneven scales. A child turned 90 degrees about z under scale (2, 1, 1) reports (2, 1, 1), though
// its own y axis is the stretched one.
glm::vec3 Transform::lossyScale() const {
    if (!(_cached & worldScale)) {
        _scale = _parent ? _parent->lossyScale() * _localScale : _localScale;
        _cached |= worldScale;
    }
    return _scale;
}

void Transform::SetPosition(glm::vec3 position) {
    // Goes through the parent's full inverse, scale included: under a parent at x = 10 with scale
    // 2, world x = 14 is stored as 2.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    // One change for both, so that the tree below is marked once.
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->rotation()) * rotation : rotation);
    Touch();
}

glm::vec3 Transform::eulerAngles() const {
    return EulerFromQuaternion(rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(QuaternionFromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1));
}

glm::vec3 Transform::TransformVector(glm::vec3 vector) const {
    // With w = 0 the translation drops out, while rotation and scale still apply.
    return glm::vec3(localToWorldMatrix() * glm::vec4(vector, 0));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
    // Undoes the rotation alone, so the length is kept whatever the scale.
    return glm::inverse(rotation()) * direction;
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes as they stand now, not the
    // parent's.
    SetLocalRotation(_localRotation * QuaternionFromEuler(eulerDegrees));
}

}  // namespace mv8k::engine
