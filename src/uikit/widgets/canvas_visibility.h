#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace mv8k::uikit {

// Shows and hides its object through a canvas group (added when missing).
class CanvasVisibility : public engine::SceneBehaviour {
public:
    bool isVisible();
    void SetIsVisible(bool visible);
    // Writes alpha and interactable only where they differ; raycast blocking is left alone.
    static void SetCanvasVisible(engine::CanvasGroup& group, bool visible);

    static void Describe(engine::TypeBuilder<CanvasVisibility>& type);

private:
    engine::CanvasGroup& Group();
    engine::Handle<engine::CanvasGroup> _canvasGroup;
};

// Catches pointer events over its rectangle and draws nothing.
class NonDrawableRaycastBlocker : public engine::Graphic {
public:
    static void Describe(engine::TypeBuilder<NonDrawableRaycastBlocker>& type);

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }
};

}  // namespace mv8k::uikit
