#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/controls/scrollbar.h"

namespace mv8k::modes {

// Places a scroll bar's handle over one range of its track, from `startValue` to `endValue` (0..1): a segment
// of a progress bar.
class ScrollBarFacade : public engine::SceneBehaviour {
public:
    float startValue() const { return _startValue; }
    void SetStartValue(float value);
    float endValue() const { return _endValue; }
    void SetEndValue(float value);

    static void Describe(engine::TypeBuilder<ScrollBarFacade>& type);

protected:
    void OnEnabled() override { Redraw(); }

private:
    void Redraw();

    float _startValue = 0;
    float _endValue = 0;
    engine::Handle<engine::Scrollbar> _scrollbar;
};

}  // namespace mv8k::modes
