#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/controls/button.h"
#include "foundation/scene/hierarchy_utils.h"

namespace mv8k::uikit {

// Marks the graphic on its object as the tint target of the button whose applier it sits under.
class ButtonTargetGraphic : public engine::SceneBehaviour, public foundation::IHierarchyChangeHandler {
public:
    void OnHierarchyChanged() override { Notify(); }
    static void Describe(engine::TypeBuilder<ButtonTargetGraphic>& type);

protected:
    void OnEnabled() override { Notify(); }

private:
    void Notify();
};

// Gives the button on its object the graphic of the first active marker under `sourceRoot`.
class ButtonTargetGraphicApplier : public engine::SceneBehaviour {
public:
    engine::Transform* sourceRoot() const { return _sourceRoot.TryGet(); }
    void SetSourceRoot(engine::Transform* root);
    void UpdateTarget();

    static void Describe(engine::TypeBuilder<ButtonTargetGraphicApplier>& type);

protected:
    void OnEnabled() override;

private:
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Transform> _sourceRoot;
};

}  // namespace mv8k::uikit
