#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/pointer_event_data.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class Canvas;
class Graphic;

// Finds the graphics of a canvas (and of the nested canvases without a raycaster of their own) under a screen
// point: raycast targets that are drawn, contain the point and pass the filters above them (canvas groups,
// masks), front-most first.
class GraphicRaycaster : public SceneBehaviour {
public:
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    static void Describe(TypeBuilder<GraphicRaycaster>& type);

private:
    mutable std::vector<Graphic*> _graphics;  // kept between raycasts, so that a raycast allocates nothing
};

// Turns the mouse, touches and the keyboard into interface events. Hits are sorted front-first over every
// raycaster; each event goes to every handler component on the object hit or the nearest ancestor with one.
class EventSystem : public SceneBehaviour {
public:
    int pixelDragThreshold = 10;  // pixels a press moves before it becomes a drag

    // The enabled event system, if any.
    static EventSystem* current();

    SceneObject* currentSelectedGameObject() const { return _selected.TryGet(); }
    // Deselects the old object and selects the new one (nullptr for none).
    void SetSelectedGameObject(SceneObject* selected);

    // All hits under the pointer over every raycaster, front-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the mouse, or the given finger, is over an interface object.
    bool IsPointerOverGameObject(int64_t pointerId = -1) const;

    // Reads the input of this frame and sends the events (also the behaviours' update).
    void Process();

    static void Describe(TypeBuilder<EventSystem>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // Only the current system answers the pointer, so that a scene with its own system does not double it.
    void OnUpdate() override {
        if (current() == this) Process();
    }

private:
    PointerEventData& PointerFor(int64_t id);
    void ProcessPointer(PointerEventData& data, bool pressed, bool released);
    void Press(PointerEventData& data, SceneObject* over);
    void Release(PointerEventData& data, SceneObject* over);
    void Drag(PointerEventData& data);
    void EnterExit(PointerEventData& data, SceneObject* newEnter);

    Handle<SceneObject> _selected;
    std::unordered_map<int64_t, std::unique_ptr<PointerEventData>> _pointers;
    glm::vec2 _lastMouse{0};
    bool _mouseSeen = false;
};

}  // namespace mv8k::engine
