#pragma once

#include "engine/scene/scene_behaviour.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine {

// Keeps its own rectangle at a width-to-height ratio: one side follows the other, or the rectangle fits
// inside or covers its parent.
class AspectRatioFitter : public SceneBehaviour, public ILayoutSelfController, public IRectTransformListener {
public:
    enum class AspectMode : uint8_t { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode value);
    float aspectRatio() const { return _aspectRatio; }  // width / height
    void SetAspectRatio(float value);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void OnRectTransformDimensionsChange() override { UpdateRect(); }

    static void Describe(TypeBuilder<AspectRatioFitter>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    void UpdateRect();
    float SizeDeltaToProduce(float size, int axis) const;

    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1;
    bool _updating = false;
    Rect _parentRect;
    DrivenRectTransformTracker _tracker;
};

}  // namespace mv8k::engine
