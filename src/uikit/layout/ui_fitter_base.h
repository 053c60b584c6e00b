#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/scene_behaviour.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::uikit {

// Base of the behaviours that size, scale or place their own rectangle from other rectangles. The rule runs
// on both layout passes, when the own rectangle changes and on enabling; it never re-enters itself.
class UIFitterBase : public engine::SceneBehaviour,
                     public engine::ILayoutSelfController,
                     public engine::IRectTransformListener {
public:
    void SetLayoutHorizontal() override { UpdateRectTransform(); }
    void SetLayoutVertical() override { UpdateRectTransform(); }
    void OnRectTransformDimensionsChange() override { UpdateRectTransform(); }

    static void Describe(engine::TypeBuilder<UIFitterBase>& type);

protected:
    UIFitterBase() = default;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateRectTransform();
    virtual void UpdateRectTransform(engine::RectTransform& rt) = 0;
    // The parent's size, (0, 0) when the parent is no rect transform.
    glm::vec2 GetParentSize() const;

private:
    bool _isUpdating = false;
};

}  // namespace mv8k::uikit
