#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

class Camera;
class EventSystem;

// One hit of a pointer raycast, front-most first once sorted.
struct RaycastResult {
    Handle<SceneObject> sceneObject;
    Camera* eventCamera = nullptr;  // nullptr for an overlay canvas
    int sortingOrder = 0;           // of the canvas that draws the hit
    int depth = 0;                  // order of drawing within that canvas
    float distance = 0;
    glm::vec2 screenPosition{0};
    int index = 0;  // in the raycast's own order

    bool isValid() const { return sceneObject != nullptr; }
};

// What a handler hears about a pointer: where it is, where it went down, what it pressed and drags. Pointer -1 is
// the left mouse button, -2 the right, -3 the middle; touches use their finger id from 0 up.
class PointerEventData {
public:
    enum class InputButton : uint8_t { Left, Right, Middle };

    explicit PointerEventData(EventSystem* eventSystem = nullptr) : eventSystem(eventSystem) {}

    EventSystem* eventSystem;
    int64_t pointerId = -1;
    InputButton button = InputButton::Left;
    glm::vec2 position{0};  // pixels, origin bottom left
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    glm::vec2 scrollDelta{0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object under the pointer that took the enter, the one that took the press (or would have taken a
    // click), the one that took the raw press, the one being dragged.
    Handle<SceneObject> pointerEnter;
    Handle<SceneObject> pointerPress;
    Handle<SceneObject> rawPointerPress;
    Handle<SceneObject> pointerDrag;
    Handle<SceneObject> lastPress;
    std::vector<Handle<SceneObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;  // real-time seconds of the last press
    // A handler that takes the event uses it; forwarding code checks this.
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }

    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }
    bool IsPointerMoving() const { return delta != glm::vec2(0); }
    bool IsScrolling() const { return scrollDelta != glm::vec2(0); }
};

}  // namespace mv8k::engine
