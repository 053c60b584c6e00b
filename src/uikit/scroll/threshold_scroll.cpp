/*
 * Holds a drag back until it passes the threshold, then settles once who receives it. OnBeginDrag
 * only notes the start point; the begin event is sent from OnDrag at the moment of decision, and
 * later drag events follow the same route. The two flags carry that decision until OnEndDrag
 * resets them.
 */
#include "uikit/scroll/threshold_scroll.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_event_data.h"

namespace mv8k::uikit {

using engine::IBeginDragHandler;
using engine::IDragHandler;
using engine::IEndDragHandler;
using engine::PointerEventData;

template <class Handler, class F>
bool ThresholdScroll::DoForObject(engine::SceneObject& object, F&& action) {
    // Handlers may change the object's component list, so the loop runs over a copy.
    _tmp.assign(object.components().begin(), object.components().end());
    bool any = false;
    for (engine::Component* component : _tmp)
        if (auto* handler = dynamic_cast<Handler*>(component); handler && !component->isDestroying()) {
            action(*handler);
            any = true;
        }
    _tmp.clear();
    return any;
}

template <class Handler, class F>
bool ThresholdScroll::DoForSelf(F&& action) {
    return scrollRect && DoForObject<Handler>(scrollRect->sceneObject(), action);
}

// Stops at the nearest ancestor with a live handler of this type; those further up hear nothing.
template <class Handler, class F>
bool ThresholdScroll::DoForParents(F&& action) {
    if (!scrollRect) return false;
    for (engine::Transform* node = scrollRect->transform().parent(); node; node = node->parent())
        if (DoForObject<Handler>(node->sceneObject(), action)) return true;
    return false;
}

void ThresholdScroll::OnBeginDrag(PointerEventData& eventData) {
    _startPoint = eventData.position;
}

void ThresholdScroll::OnDrag(PointerEventData& eventData) {
    if (_dragStarted) {
        const auto drag = [&](IDragHandler& handler) { handler.OnDrag(eventData); };
        if (_dragParentStarted)
            DoForParents<IDragHandler>(drag);
        else
            DoForSelf<IDragHandler>(drag);
        return;
    }
    if (!scrollRect) return;
    const glm::vec2 d = glm::abs(eventData.position - _startPoint);
    bool h = d.x >= treshold.x, v = d.y >= treshold.y;
    // When both axes pass together the longer one wins, and a tie counts as horizontal: (12, 15)
    // with threshold 10 is vertical.
    if (h && v) {
        h = d.x >= d.y;
        v = d.x < d.y;
    }
    const auto begin = [&](IBeginDragHandler& handler) { handler.OnBeginDrag(eventData); };
    // A sideways drag over a vertical list goes to the parents.
    if ((h && scrollRect->vertical) || (v && scrollRect->horizontal)) {
        DoForParents<IBeginDragHandler>(begin);
        _dragParentStarted = true;
    } else if (h || v) {
        DoForSelf<IBeginDragHandler>(begin);
    } else {
        // Still undecided; the next event is measured from the same start point.
        return;
    }
    _dragStarted = true;
}

// Both routes get the end event, whichever had the drag, even if the threshold was never reached.
void ThresholdScroll::OnEndDrag(PointerEventData& eventData) {
    const auto end = [&](IEndDragHandler& handler) { handler.OnEndDrag(eventData); };
    DoForSelf<IEndDragHandler>(end);
    DoForParents<IEndDragHandler>(end);
    _dragStarted = false;
    _dragParentStarted = false;
}

void ThresholdScroll::Describe(engine::TypeBuilder<ThresholdScroll>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("treshold", &ThresholdScroll::treshold)
        .Field("scrollRect", &ThresholdScroll::scrollRect);
}

}  // namespace mv8k::uikit
