/*
 * Keeps a highlight lined up with a target control. SetTarget resolves the highlight's own
 * rectangle, the target's and that of the target's root canvas, then calls Place, which OnUpdate
 * repeats each frame while the target exists. Place needs all three rectangles and otherwise
 * leaves the highlight untouched.
 */
#include "forms/tutorial/tutorial_highlight.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::forms {

void TutorialHighlightBase::Describe(engine::TypeBuilder<TutorialHighlightBase>& type) {
    type.Base<engine::SceneBehaviour>();
}

void RectTransformTutorialHighlight::SetTarget(engine::SceneObject& target) {
    _rectTransform = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    _targetTransform = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&target.transform()));
    // Taken only while still zero, because Place may shrink the highlight; measuring again at the
    // next target would lower the limit each time.
    if (engine::RectTransform* self = _rectTransform.TryGet(); self && _fullSize == glm::vec2(0, 0))
        _fullSize = {self->rect().width, self->rect().height};
    _targetCanvasTransform = {};
    if (auto* canvas = target.GetComponentInParent<engine::Canvas>(true)) {
        engine::Canvas& root = canvas->isRootCanvas() ? *canvas : canvas->rootCanvas();
        _targetCanvasTransform =
            engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&root.transform()));
    }
    Place();
}

void RectTransformTutorialHighlight::ClearTarget() {
    _targetTransform = {};
}

void RectTransformTutorialHighlight::OnUpdate() {
    if (_targetTransform.TryGet()) Place();
}

void RectTransformTutorialHighlight::Place() {
    engine::RectTransform* self = _rectTransform.TryGet();
    engine::RectTransform* target = _targetTransform.TryGet();
    engine::RectTransform* canvas = _targetCanvasTransform.TryGet();
    if (!self || !target || !canvas) return;
    const glm::vec2 d = self->pivot() - target->pivot();
    const glm::vec3 local = canvas->InverseTransformPoint(target->position());
    const engine::Rect rect = target->rect();
    if (_padding > 0) {
        // A target of 60 by 40 with a padding of 10 gives 60 + 20 = 80, so the highlight becomes
        // 80 by 80. With a laid-out size of 70 by 70 it stays at 70.
        const float side = std::max(rect.width, rect.height) + 2 * _padding;
        self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, std::min(_fullSize.x, side));
        self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::min(_fullSize.y, side));
    }
    // The local point is the target's pivot, so the pivot difference is added in target sizes. For
    // a 100 by 40 target with pivot (0, 0) and a highlight pivot of (0.5, 0.5), that adds (50,
    // 20), the target's centre.
    self->SetAnchoredPosition(glm::vec2(local.x, local.y) + glm::vec2(rect.width, rect.height) * d);
}

void RectTransformTutorialHighlight::Describe(engine::TypeBuilder<RectTransformTutorialHighlight>& type) {
    type.Base<TutorialHighlightBase>().Field("_padding", &RectTransformTutorialHighlight::_padding);
}

}  // namespace mv8k::forms
