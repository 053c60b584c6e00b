/*
 * Runs a fitter's rule on its own rectangle through one guarded entry point, shared by the layout
 * passes, size changes and enabling.
 */
#include "uikit/layout/ui_fitter_base.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace mv8k::uikit {

void UIFitterBase::OnEnabled() {
    engine::LayoutRebuilder::Listen();
    UpdateRectTransform();
}

void UIFitterBase::OnDisabled() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void UIFitterBase::UpdateRectTransform() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    // A rule that resizes its rectangle can be called back through
    // OnRectTransformDimensionsChange; the flag ends that nested call.
    if (!rect || !isActiveAndEnabled() || _isUpdating) return;
    _isUpdating = true;
    // Clears the flag on every exit, even by exception; left set, it would block later updates.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_isUpdating};
    UpdateRectTransform(*rect);
}

glm::vec2 UIFitterBase::GetParentSize() const {
    if (auto* parent = dynamic_cast<const engine::RectTransform*>(transform().parent())) return parent->rect().size();
    return {0, 0};
}

void UIFitterBase::Describe(engine::TypeBuilder<UIFitterBase>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::uikit
