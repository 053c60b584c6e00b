#pragma once

#include <functional>

#include "engine/ui/events/pointer_event_data.h"

namespace mv8k::engine {

// The base of every interface through which components hear interface events.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
// Keyboard focus: the selected object hears these.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect() = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected() = 0;
};

// Delivery of events to the handler components of one object.
namespace ExecuteEvents {

// Calls `call` on every live, active and enabled component of `target` that implements H, in component order;
// true when there was one. A fault in one handler is logged and the others still run.
template <class H>
bool Execute(SceneObject* target, const std::function<void(H&)>& call);

// The object on `start` or the nearest above it that has a handler H (nullptr when none).
template <class H>
SceneObject* GetEventHandler(SceneObject* start);

// Execute on `start` or, when it has no handler, on the nearest ancestor that has one; the object reached.
template <class H>
SceneObject* ExecuteHierarchy(SceneObject* start, const std::function<void(H&)>& call);

// Whether the object has a live handler H.
template <class H>
bool CanHandle(const SceneObject& target);

}  // namespace ExecuteEvents

}  // namespace mv8k::engine

#include "engine/ui/events/internal/execute_events.h"
