/*
 * Decides whether a pointer position may pass a mask, by testing it against the rectangle of the
 * mask's object.
 */
#include "engine/ui/mask.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform_utility.h"

namespace mv8k::engine {

namespace {
// An object without a rect transform has no bounds to test, so it lets every point through.
bool Contains(const Component& component, glm::vec2 screenPoint, const Camera* camera) {
    const auto* rect = component.transform().As<RectTransform>();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}
}  // namespace

bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) {
    // A mask that is disabled or has no graphic doesn't filter. Otherwise the rectangle decides,
    // not the graphic's transparent pixels.
    return !MaskEnabled() || Contains(*this, screenPoint, eventCamera);
}

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Base<SceneBehaviour>().Field("showMaskGraphic", &Mask::showMaskGraphic);
}

bool RectMask2D::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) {
    return Contains(*this, screenPoint, eventCamera);
}

void RectMask2D::Describe(TypeBuilder<RectMask2D>& type) {
    type.Base<SceneBehaviour>();
}

}  // namespace mv8k::engine
