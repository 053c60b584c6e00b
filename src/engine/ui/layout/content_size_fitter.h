/*
 * Declares a fitter that is both a layout controller, which writes sizes during the layout pass,
 * and a rectangle listener, which asks for a new pass when its size changes.
 */
#pragma once

#include "engine/scene/scene_behaviour.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine {

// Sizes its own rectangle to the minimum or preferred size that the object's layout elements give.
class ContentSizeFitter : public SceneBehaviour, public ILayoutSelfController, public IRectTransformListener {
public:
    // Unconstrained leaves the axis alone; it is the default on both axes, so a new fitter changes
    // nothing.
    enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    static void Describe(TypeBuilder<ContentSizeFitter>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Axis 0 is the width, 1 the height.
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    // Holds the entries of both axes from one layout pass to the next.
    DrivenRectTransformTracker _tracker;
};

}  // namespace mv8k::engine
