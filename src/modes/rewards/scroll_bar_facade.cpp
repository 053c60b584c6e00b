/*
 * Lets a scroll bar be set by the two ends of its handle, each 0..1, instead of by size and
 * position. Each setter clamps and stores its end, then Redraw works out the scrollbar's own
 * values from the pair.
 */
#include "modes/rewards/scroll_bar_facade.h"

#include <algorithm>

#include "engine/core/type_builder.h"

namespace mv8k::modes {

namespace {
float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;  // NaN reads as 0
}
}  // namespace

void ScrollBarFacade::SetStartValue(float value) {
    _startValue = Clamp01(value);
    Redraw();
}

void ScrollBarFacade::SetEndValue(float value) {
    _endValue = Clamp01(value);
    Redraw();
}

void ScrollBarFacade::Redraw() {
    if (!isActiveAndEnabled()) return;
    // The scrollbar is looked up on this object when the field is unset or its target has gone.
    if (!_scrollbar.isAlive()) _scrollbar = engine::Handle<engine::Scrollbar>(GetComponent<engine::Scrollbar>());
    engine::Scrollbar* scrollbar = _scrollbar.TryGet();
    if (!scrollbar) return;
    const float size = _endValue - _startValue;
    scrollbar->SetSize(size);
    // The start is scaled by the track the handle leaves free: ends 0.2 and 0.5 give size 0.3 and
    // value 0.2 / 0.7, about 0.29. A full-size handle leaves no track, and the test avoids
    // dividing by 0.
    scrollbar->SetValue(size < 1 ? _startValue / (1 - size) : _startValue);
}

void ScrollBarFacade::Describe(engine::TypeBuilder<ScrollBarFacade>& type) {
    using T = ScrollBarFacade;
    type.Base<engine::SceneBehaviour>()
        .Field("_scrollbar", &T::_scrollbar)
        .Property("startValue", &T::startValue, &T::SetStartValue)
        .Property("endValue", &T::endValue, &T::SetEndValue);
}

}  // namespace mv8k::modes
