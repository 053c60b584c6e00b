/*
 * Keeps a button's target graphic in step with content that can be swapped below it. A marker
 * reports to the applier above it when it is enabled or the hierarchy changes, and the applier
 * then searches its source root again and writes the result to the button.
 */
#include "uikit/widgets/button_target_graphic.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace mv8k::uikit {

void ButtonTargetGraphic::Notify() {
    auto* applier = sceneObject().GetComponentInParent<ButtonTargetGraphicApplier>();
    if (!applier) return;
    engine::Transform* root = applier->sourceRoot();
    // The applier may also sit above markers outside its source root, and those must not trigger a
    // search.
    if (root && transform().IsChildOf(*root)) applier->UpdateTarget();
}

void ButtonTargetGraphicApplier::OnEnabled() {
    _button = sceneObject().GetComponent<engine::Button>();
    UpdateTarget();
}

void ButtonTargetGraphicApplier::SetSourceRoot(engine::Transform* root) {
    _sourceRoot = root;
    UpdateTarget();
}

void ButtonTargetGraphicApplier::UpdateTarget() {
    // The button is looked up on enabling, so a source root set earlier is just stored and takes
    // effect then.
    if (!_button) return;
    engine::Graphic* graphic = nullptr;
    if (_sourceRoot)
        if (auto* marker = _sourceRoot->sceneObject().GetComponentInChildren<ButtonTargetGraphic>())
            graphic = marker->sceneObject().GetComponent<engine::Graphic>();
    // Without a source root, marker or graphic the target is cleared, not left at its old value.
    _button->targetGraphic = graphic;
}

void ButtonTargetGraphic::Describe(engine::TypeBuilder<ButtonTargetGraphic>& type) {
    type.Base<engine::SceneBehaviour>();
}

void ButtonTargetGraphicApplier::Describe(engine::TypeBuilder<ButtonTargetGraphicApplier>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_sourceRoot", &ButtonTargetGraphicApplier::_sourceRoot)
        .Method("UpdateTarget", &ButtonTargetGraphicApplier::UpdateTarget);
}

}  // namespace mv8k::uikit
