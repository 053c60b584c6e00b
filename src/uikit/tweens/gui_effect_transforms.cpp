/*
 * Places the effect's own object for a given time by blending a start and an end value. Moving,
 * rotating and scaling blend local values held in their fields, and the rect variant does the same
 * with anchored positions. The transform blend instead reads two other transforms at every call,
 * so it follows them when they move.
 */
#include "uikit/tweens/gui_effect_transforms.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::uikit {

namespace {
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    // Unclamped, so an overshooting time passes the end: 0 to 10 at 1.5 gives 15.
    return a + (b - a) * t;
}
}  // namespace

void GUIEffectMoving::ShowTime(float t) {
    transform().SetLocalPosition(Lerp(startLocalPosition, endLocalPosition, t));
}

void GUIEffectMoving::Describe(engine::TypeBuilder<GUIEffectMoving>& type) {
    type.Base<GUIEffect>()
        .Field("_startLocalPosition", &GUIEffectMoving::startLocalPosition)
        .Field("_endLocalPosition", &GUIEffectMoving::endLocalPosition);
}

void GUIEffectRotating::ShowTime(float t) {
    // The angles are blended as plain numbers, not along the shortest turn: 350 to 10 runs back
    // through 180, and 0 to 720 makes two full turns.
    transform().SetLocalEulerAngles(Lerp(startLocalAngles, endLocalAngles, t));
}

void GUIEffectRotating::Describe(engine::TypeBuilder<GUIEffectRotating>& type) {
    type.Base<GUIEffect>()
        .Field("_startLocalAngles", &GUIEffectRotating::startLocalAngles)
        .Field("_endLocalAngles", &GUIEffectRotating::endLocalAngles);
}

void GUIEffectScaling::ShowTime(float t) {
    transform().SetLocalScale(Lerp(startLocalScale, endLocalScale, t));
}

void GUIEffectScaling::Describe(engine::TypeBuilder<GUIEffectScaling>& type) {
    type.Base<GUIEffect>()
        .Field("_startLocalScale", &GUIEffectScaling::startLocalScale)
        .Field("_endLocalScale", &GUIEffectScaling::endLocalScale);
}

bool GUIEffectTransformLerp::Initialize() {
    return from.TryGet() && to.TryGet();
}

void GUIEffectTransformLerp::ShowTime(float t) {
    const engine::Transform* a = from.TryGet();
    const engine::Transform* b = to.TryGet();
    // Initialize required both ends, but either may have been destroyed since; the object then
    // stays where it is.
    if (!a || !b) return;
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::quat qa = a->rotation(), qb = b->rotation();
    // A blend by component loses unit length and must be normalized to be a rotation: halfway
    // between no turn and 90 degrees, the length is only about 0.92.
    const glm::quat q = glm::normalize(glm::quat(qa.w + (qb.w - qa.w) * t, qa.x + (qb.x - qa.x) * t,
                                                 qa.y + (qb.y - qa.y) * t, qa.z + (qb.z - qa.z) * t));
    transform().SetPositionAndRotation(Lerp(a->position(), b->position(), t), q);
    transform().SetLocalScale(Lerp(a->localScale(), b->localScale(), t));
}

void GUIEffectTransformLerp::Describe(engine::TypeBuilder<GUIEffectTransformLerp>& type) {
    type.Base<GUIEffect>().Field("_from", &GUIEffectTransformLerp::from).Field("_to", &GUIEffectTransformLerp::to);
}

void GUIEffectUIMoving::ShowTime(float t) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    // The cast gives null on an object with a plain transform; the check reports that under the
    // effect's name.
    engine::Check(rect != nullptr, "The effect {} needs a rect transform", name());
    rect->SetAnchoredPosition(startAnchorPosition + (endAnchorPosition - startAnchorPosition) * t);
}

void GUIEffectUIMoving::Describe(engine::TypeBuilder<GUIEffectUIMoving>& type) {
    type.Base<GUIEffect>()
        .Field("_startAnchorPosition", &GUIEffectUIMoving::startAnchorPosition)
        .Field("_endAnchorPosition", &GUIEffectUIMoving::endAnchorPosition);
}

}  // namespace mv8k::uikit
