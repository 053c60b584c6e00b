/*
 * Each update polls the hot key. On its release the component works out where its object lies on
 * the screen, raycasts the UI at that point and raises the button's click if the front hit belongs
 * to the same button.
 */
#include "uikit/widgets/button_shortcut.h"

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::uikit {

void ButtonShortcut::OnUpdate() {
    if (!engine::Input::Instance().GetKeyUp(_hotKey)) return;
    // An object with no graphic offers the UI raycast nothing to hit, so it is clicked without the
    // check.
    if (!sceneObject().GetComponentInChildren<engine::Graphic>() || IsOnTop()) Click();
}

void ButtonShortcut::Click() {
    if (auto* button = sceneObject().GetComponent<engine::Button>()) button->onClick();
}

bool ButtonShortcut::IsOnTop() const {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    auto lease = foundation::ListPoolUtils::Get<engine::RaycastResult>();
    engine::PointerEventData data(events);
    data.position = GetScreenPosition(sceneObject());
    events->RaycastAll(data, lease.list());
    if (lease.list().empty() || !lease.list().front().sceneObject) return false;
    // The hit may be a label or icon inside the button, so the owner is searched upwards. Another
    // button nested in this one counts as covering it.
    const engine::Button* hit = lease.list().front().sceneObject->GetComponentInParent<engine::Button>();
    return hit && &hit->sceneObject() == &sceneObject();
}

glm::vec2 ButtonShortcut::GetScreenPosition(const engine::SceneObject& object) {
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    if (!canvas) return {0, 0};
    const engine::Canvas& root = canvas->rootCanvas();
    const auto& rootRect = dynamic_cast<const engine::RectTransform&>(root.transform());
    const glm::vec2 size = rootRect.rect().size();
    // A canvas without area would lead to a division by zero below.
    if (size.x == 0 || size.y == 0) return {0, 0};
    const glm::vec2 p = glm::vec2(rootRect.InverseTransformPoint(object.transform().position()));
    const glm::vec2 screen = glm::vec2(engine::Camera::screenSize());
    // Half the size moves the origin from the canvas centre to its corner. On an 800x600 canvas,
    // the point (200, 0) becomes (600, 300), then (0.75, 0.5), which is pixel (1200, 600) on a
    // 1600x1200 screen.
    return (p + size / 2.0f) / size * screen;
}

void ButtonShortcut::Describe(engine::TypeBuilder<ButtonShortcut>& type) {
    type.Base<engine::SceneBehaviour>().Field("_hotKey", &ButtonShortcut::_hotKey);
}

}  // namespace mv8k::uikit
