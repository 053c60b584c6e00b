/*
 * Filters children, resets local placement, builds name paths and destroys children. The overloads
 * of ResetPR and ResetPRS that take a parent reparent first and then call the plain ones, which
 * return the same transform for chaining.
 */
#include "foundation/scene/transform_utils.h"

#include "engine/scene/scene_object.h"
#include "foundation/scene/component_utils.h"

namespace mv8k::foundation::TransformUtils {

using engine::Transform;

void GetChildren(const Transform& transform, std::vector<Transform*>& result,
                 const std::function<bool(Transform&)>& predicate) {
    result.clear();
    for (Transform* child : ChildRange(transform)) {
        // The test sits inside the loop, so a missing predicate goes unnoticed when there are no
        // children.
        engine::Check(static_cast<bool>(predicate), "GetChildren needs a predicate");
        if (predicate(*child)) result.push_back(child);
    }
}

Transform& ResetPR(Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0));
    // glm takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    return transform;
}

Transform& ResetPR(Transform& transform, Transform* parent) {
    // With false the local values survive the move, so ResetPR leaves the local scale as it was; a
    // null parent makes the transform a root.
    transform.SetParent(parent, false);
    return ResetPR(transform);
}

Transform& ResetPRS(Transform& transform) {
    ResetPR(transform);
    transform.SetLocalScale(glm::vec3(1));
    return transform;
}

Transform& ResetPRS(Transform& transform, Transform* parent) {
    transform.SetParent(parent, false);
    return ResetPRS(transform);
}

std::string GetPath(const Transform& transform, const Transform* root) {
    std::string path = transform.sceneObject().name();
    if (&transform == root) return path;
    // For C under B under A, root A gives "B/C" and no root gives "A/B/C". A root that isn't an
    // ancestor is never met, so the path then runs from the top as well.
    for (const Transform* node = transform.parent(); node && node != root; node = node->parent())
        path = node->sceneObject().name() + "/" + path;
    return path;
}

void DestroyChildren(Transform& transform, bool detach) {
    // Copied first: detaching changes the child list at once.
    const std::vector<Transform*> children(transform.children().begin(), transform.children().end());
    // A Transform is itself a component, so each child can be passed directly and its whole scene
    // object goes.
    for (Transform* child : children) ComponentUtils::DestroySceneObject(*child, detach);
}

}  // namespace mv8k::foundation::TransformUtils
