/*
 * Turns mouse and touch input into events for scene objects. Process first brings the canvases up
 * to date, then passes each pointer to ProcessPointer, which gathers hits from the raycasters of
 * all canvases, takes the front one and works out press, release, hover, drag and scroll from it.
 * What must last between frames, such as the pressed, dragged and hovered objects, lives in each
 * pointer's event data. Handlers may destroy objects or change the selection, so that state is
 * held in handles and looked up again.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"

namespace mv8k::engine {

namespace {
constexpr double doubleClickTime = 0.3;  // seconds between presses that count as one multiple click

// A function static is made on first use, so it doesn't depend on the order in which globals are
// set up.
std::vector<Handle<EventSystem>>& Systems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

// Wraps a handler method as the function Execute takes. The data is held by reference, so the
// result must be used while the data lives; here it is passed straight into the call.
template <class H>
std::function<void(H&)> Call(void (H::*method)(PointerEventData&), PointerEventData& data) {
    return [method, &data](H& handler) { (handler.*method)(data); };
}

// Camera depth for ordering: an overlay is in front of every camera.
float CameraOrder(const Camera* camera) {
    // Larger sorts first in RaycastAll, so the huge value puts hits without a camera ahead of any
    // usual camera depth.
    return camera ? camera->depth : 1e30f;
}
}  // namespace

// Adds this canvas's hits to the results, front first, without clearing what other canvases put
// there. Graphics are sifted from cheap to costly: flags, then rectangle, then facing, then the
// graphic's own Raycast.
void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Camera* camera = canvas->eventCamera();
    // In this mode points can't be placed without the camera, so nothing is hit.
    if (canvas->effectiveRenderMode() == RenderMode::ScreenSpaceCamera && !camera) return;
    // Taken while in use, should a graphic's own raycast come back here.
    std::vector<Graphic*> graphics = std::move(_graphics);
    CanvasRenderer::Instance().GraphicsOf(*canvas, true, graphics);
    std::vector<RaycastResult> hits;
    for (Graphic* graphic : graphics) {
        if (!graphic->raycastTarget || graphic->depth() < 0 || !graphic->isActiveAndEnabled()) continue;
        const RectTransform& rect = graphic->rectTransform();
        if (!graphic->RectContainsScreenPoint(eventData.position, camera)) continue;
        if (ignoreReversedGraphics) {
            // Compares the graphic's forward axis with the view direction. Unturned, the dot
            // product is 1; turned half round about y it is -1 and the graphic is skipped, as it
            // is edge-on at 0.
            const glm::vec3 facing = rect.rotation() * glm::vec3(0, 0, 1);
            const glm::vec3 view = camera ? camera->transform().forward() : glm::vec3(0, 0, 1);
            if (glm::dot(facing, view) <= 0) continue;
        }
        if (!graphic->Raycast(eventData.position, camera)) continue;
        RaycastResult hit;
        hit.sceneObject = &graphic->sceneObject();
        hit.eventCamera = camera;
        // The order comes from the canvas that does the drawing, which need not be the graphic's
        // own.
        hit.sortingOrder = graphic->canvas() ? CanvasRenderer::DrawingCanvas(*graphic->canvas()).sortingOrder : 0;
        hit.depth = graphic->depth();
        hit.screenPosition = eventData.position;
        if (camera) hit.distance = glm::distance(camera->transform().position(), rect.position());
        hits.push_back(hit);
    }
    // Higher order first, then greater depth; equal hits keep the order in which they were
    // gathered.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    results.insert(results.end(), hits.begin(), hits.end());
    // Emptied and handed back, so the next call can reuse its memory.
    graphics.clear();
    _graphics = std::move(graphics);
}

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type) {
    type.Base<SceneBehaviour>().Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

// The earliest registered system that is live and enabled wins; a later one takes over when that
// one is disabled.
EventSystem* EventSystem::current() {
    for (const auto& system : Systems())
        if (EventSystem* live = system.TryGet(); live && live->isActiveAndEnabled()) return live;
    return nullptr;
}

void EventSystem::OnEnabled() {
    // Removes dead entries and an earlier one of its own, so a system is listed once and goes to
    // the end when enabled again.
    std::erase_if(Systems(), [this](const Handle<EventSystem>& h) { return h == nullptr || h.TryGet() == this; });
    Systems().emplace_back(this);
}

void EventSystem::OnDisabled() {
    std::erase_if(Systems(), [this](const Handle<EventSystem>& h) { return h == nullptr || h.TryGet() == this; });
    // Objects in the middle of an interaction get its end: up, end of drag, then exit. No click or
    // drop is sent.
    for (auto& [id, data] : _pointers) {
        if (SceneObject* press = data->pointerPress.TryGet())
            ExecuteEvents::Execute<IPointerUpHandler>(press, Call(&IPointerUpHandler::OnPointerUp, *data));
        if (data->dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data->pointerDrag.TryGet(),
                                                    Call(&IEndDragHandler::OnEndDrag, *data));
        EnterExit(*data, nullptr);
    }
    _pointers.clear();
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
    if (selected == _selected.TryGet()) return;
    SceneObject* old = _selected.TryGet();
    // Set before the handlers run, so that they already see the new selection.
    _selected = selected;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else; the object wanted here is then not
    // told, as it is no longer selected.
    if (_selected.TryGet() == selected)
        ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

// Replaces the contents of results with the hits of all canvases, front first. Each raycaster
// sorts only its own, so the whole must be sorted again.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    const auto& canvases = Canvas::allCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (auto* raycaster = canvases[i]->GetComponent<GraphicRaycaster>();
            raycaster && raycaster->isActiveAndEnabled())
            raycaster->Raycast(eventData, results);
    // The place in gathering order settles ties between hits equal in all else.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        const float ca = CameraOrder(a.eventCamera), cb = CameraOrder(b.eventCamera);
        // Greater camera depth, sorting order and graphic depth come first, but the smaller
        // distance does.
        if (ca != cb) return ca > cb;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

// Answers from the last Process, without a new raycast. A pointer not seen yet, or a finger
// already lifted, gives false.
bool EventSystem::IsPointerOverGameObject(int64_t pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second->pointerEnter != nullptr;
}

PointerEventData& EventSystem::PointerFor(int64_t id) {
    auto& slot = _pointers[id];
    if (!slot) {
        // Held through a pointer, so references to the data stay good when more pointers are added
        // to the map.
        slot = std::make_unique<PointerEventData>(this);
        slot->pointerId = id;
    }
    return *slot;
}

void EventSystem::Process() {
    // Hits need this frame's rectangles and drawing order.
    CanvasUpdateRegistry::Instance().PerformUpdate();
    const Input& input = Input::Instance();
    if (SceneObject* selected = _selected.TryGet())
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected,
                                                       [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    // The handler just called may have disabled this system, which also cleared its pointers.
    if (!isActiveAndEnabled()) return;
    // While any finger is down the mouse is left out, so a touch isn't handled a second time as a
    // mouse.
    if (input.touchCount() > 0) {
        for (const Touch& touch : input.touches()) {
            PointerEventData& data = PointerFor(touch.fingerId);
            const bool began = touch.phase == TouchPhase::Began;
            const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            // A new finger has no earlier position to measure from.
            data.delta = began ? glm::vec2(0) : touch.position - data.position;
            data.position = touch.position;
            data.button = PointerEventData::InputButton::Left;
            ProcessPointer(data, began, ended);
            if (ended) {
                // A lifted finger hovers over nothing, so it exits first and its data is dropped
                // after.
                EnterExit(data, nullptr);
                _pointers.erase(touch.fingerId);
            }
        }
        return;
    }
    const glm::vec2 mouse = input.mousePosition();
    for (int button = 0; button < 3; ++button) {
        // Mouse buttons take the ids -1, -2 and -3, for left, right and middle in the order of the
        // loop; touches use their finger id.
        PointerEventData& data = PointerFor(-1 - button);
        // The first pass has no last position, and a difference from the starting value would look
        // like a jump.
        data.delta = _mouseSeen ? mouse - _lastMouse : glm::vec2(0);
        data.position = mouse;
        data.button = static_cast<PointerEventData::InputButton>(button);
        // Given to one pointer only, so a turn of the wheel is delivered once.
        data.scrollDelta = button == 0 ? input.mouseScrollDelta() : glm::vec2(0);
        ProcessPointer(data, input.GetMouseButtonDown(button), input.GetMouseButtonUp(button));
        // Copied so that IsPointerOverGameObject also answers for the other buttons.
        if (button > 0) data.pointerEnter = PointerFor(-1).pointerEnter;
    }
    _lastMouse = mouse;
    _mouseSeen = true;
}

// The order matters: a press comes before a release, so a click that starts and ends within one
// frame still counts. Hover and drag are skipped on release.
void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released) {
    // Only the left button (or a finger) hovers and scrolls: another that is up and drags nothing needs no hit.
    if (data.pointerId < -1 && !pressed && !released && data.pointerDrag == nullptr) return;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    SceneObject* over = data.pointerCurrentRaycast.sceneObject.TryGet();
    if (pressed) Press(data, over);
    if (released) Release(data, over);
    // Only the left button (or a finger) hovers; the other buttons share its state.
    if (data.pointerId >= -1 && !released) EnterExit(data, over);
    if (!released) Drag(data);
    if (data.IsScrolling() && over) {
        data.Reset();
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, Call(&IScrollHandler::OnScroll, data));
    }
}

// Starts a possible click and a possible drag at once; later movement and the release decide which
// comes of it.
void EventSystem::Press(PointerEventData& data, SceneObject* over) {
    data.Reset();
    data.eligibleForClick = true;
    data.delta = glm::vec2(0);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A press elsewhere than the selected object drops the selection.
    SceneObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // Done before the down handlers, so an object that selects itself in OnPointerDown keeps the
    // selection.
    if (selectHandler != _selected.TryGet()) SetSelectedGameObject(nullptr);

    SceneObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, Call(&IPointerDownHandler::OnPointerDown, data));
    // An object that only handles clicks still has to be remembered as pressed, or Release could
    // not match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const double now = Clock::Current().realtimeSinceStartup();
    // Time is measured from the previous press, not from the first. Presses on one object at 10.0,
    // 10.2 and 10.6 seconds count 1, 2 and 1, as 0.2 is below 0.3 and 0.4 is not.
    if (pressed && pressed == data.lastPress.TryGet() && now - data.clickTime < doubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (SceneObject* drag = data.pointerDrag.TryGet())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, Call(&IInitializePotentialDragHandler::OnInitializePotentialDrag, data));
}

// Sends up, then a click or a drop but not both, then the end of the drag. The drop comes while
// the drag's data is still in place.
void EventSystem::Release(PointerEventData& data, SceneObject* over) {
    SceneObject* pressed = data.pointerPress.TryGet();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, Call(&IPointerUpHandler::OnPointerUp, data));
    // Looked up from what lies under the pointer now, so letting go elsewhere gives no click,
    // while letting go over another child of the pressed object does.
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, Call(&IPointerClickHandler::OnPointerClick, data));
    else if (data.pointerDrag != nullptr && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, Call(&IDropHandler::OnDrop, data));
    data.eligibleForClick = false;
    // Kept for Press, which compares it to count multiple clicks.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.TryGet(), Call(&IEndDragHandler::OnEndDrag, data));
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.TryGet();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float moved = glm::distance(data.pressPosition, data.position);
        // With a threshold of 10, a move of 9.9 pixels starts nothing and one of 10 does. The
        // distance runs from the press, so slow movement adds up, and once dragging it is no
        // longer checked.
        if (data.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, Call(&IBeginDragHandler::OnBeginDrag, data));
        // Set after the begin handler, which still sees false. The first OnDrag follows in the
        // same pass.
        data.dragging = true;
    }
    // A drag ends the press on another object: no click comes of it.
    if (SceneObject* pressed = data.pointerPress.TryGet(); pressed && pressed != drag) {
        // An object that is both pressed and dragged doesn't come here and keeps its press.
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, Call(&IPointerUpHandler::OnPointerUp, data));
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, Call(&IDragHandler::OnDrag, data));
}

// Moves the hover to newEnter, or ends it when that is null. An object counts as entered together
// with its ancestors. Moving from button A to button B in one panel exits A and enters B, and the
// panel hears nothing.
void EventSystem::EnterExit(PointerEventData& data, SceneObject* newEnter) {
    SceneObject* oldEnter = data.pointerEnter.TryGet();
    // If the entered object was destroyed both are null, but ancestors left in hovered still have
    // to hear their exit.
    if (newEnter == oldEnter && (newEnter || data.hovered.empty())) return;
    // The nearest object above both stays entered; below it the old branch exits and the new one enters.
    Transform* common = nullptr;
    if (oldEnter && newEnter)
        for (Transform* node = &oldEnter->transform(); node && !common; node = node->parent())
            if (newEnter->transform().IsChildOf(*node)) common = node;
    // A copy, as entries are erased from the original during the loop.
    std::vector<Handle<SceneObject>> hovered = data.hovered;
    for (const auto& handle : hovered) {
        SceneObject* object = handle.TryGet();
        if (!object || (common && common->IsChildOf(object->transform()))) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(object, Call(&IPointerExitHandler::OnPointerExit, data));
        std::erase_if(data.hovered, [&](const Handle<SceneObject>& h) { return h.TryGet() == object; });
    }
    std::erase_if(data.hovered, [](const Handle<SceneObject>& h) { return h == nullptr; });
    // Set between the two loops: exit handlers still see the old object, enter handlers the new
    // one.
    data.pointerEnter = newEnter;
    // Enters from the innermost object outward and stops below the common ancestor, which is
    // already entered.
    for (Transform* node = newEnter ? &newEnter->transform() : nullptr; node && node != common; node = node->parent()) {
        SceneObject& object = node->sceneObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(&object, Call(&IPointerEnterHandler::OnPointerEnter, data));
        data.hovered.emplace_back(&object);
    }
}

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Base<SceneBehaviour>().Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace mv8k::engine
