/*
 * Receives taps on the overlay and looks through everything under the pointer for a white-listed
 * control. A tap that finds one is handed to that control, unless skipClick is set, and then
 * reported through clickDetected. A tap that finds none ends here without a report.
 */
#include "forms/tutorial/ui_screen_click_filter.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_system.h"

namespace mv8k::forms {

namespace {
// The nearest object from `start` up that carries an interface event handler.
engine::SceneObject* NearestHandler(engine::SceneObject* start) {
    // The climb begins at the object itself and stops at the first handler, listed or not. A
    // listed panel is therefore not reached through an unlisted button inside it.
    for (engine::Transform* at = start ? &start->transform() : nullptr; at; at = at->parent())
        if (at->sceneObject().GetComponent<engine::IEventSystemHandler>()) return &at->sceneObject();
    return nullptr;
}
}  // namespace

void UIScreenClickFilter::AddToWhiteList(engine::SceneObject& object) {
    // Adding an object twice makes two entries, and each removal takes away one.
    _whiteList.emplace_back(&object);
}

bool UIScreenClickFilter::RemoveFromWhiteList(const engine::SceneObject& object) {
    const auto found = std::find_if(_whiteList.begin(), _whiteList.end(),
                                    [&](const auto& entry) { return entry.TryGet() == &object; });
    if (found == _whiteList.end()) return false;
    _whiteList.erase(found);
    return true;
}

bool UIScreenClickFilter::IsWhiteListed(const engine::SceneObject& object) const {
    return std::any_of(_whiteList.begin(), _whiteList.end(),
                       [&](const auto& entry) { return entry.TryGet() == &object; });
}

engine::SceneObject* UIScreenClickFilter::FindTarget(const engine::PointerEventData& eventData) {
    _captureRaycastResults.clear();
    // Without a current event system the results stay empty and the tap is ignored.
    if (auto* system = engine::EventSystem::current()) system->RaycastAll(eventData, _captureRaycastResults);
    for (const auto& hit : _captureRaycastResults) {
        engine::SceneObject* handler = NearestHandler(hit.sceneObject.TryGet());
        // An unlisted handler does not end the search, so a listed control behind a cover is still
        // found.
        if (handler && IsWhiteListed(*handler)) return handler;
    }
    return nullptr;
}

void UIScreenClickFilter::OnPointerClick(engine::PointerEventData& eventData) {
    engine::SceneObject* target = FindTarget(eventData);
    if (!target) return;
    // Taken before the control's own handler runs, since that handler may destroy the control; the
    // report is then dropped.
    engine::Handle<engine::SceneObject> alive(target);
    if (!_skipClick)
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            target, [&](engine::IPointerClickHandler& handler) { handler.OnPointerClick(eventData); });
    // Listeners run after the control has handled the tap, so they see its effects.
    if (engine::SceneObject* still = alive.TryGet()) clickDetected(still, eventData);
}

void UIScreenClickFilter::Describe(engine::TypeBuilder<UIScreenClickFilter>& type) {
    type.Base<app::BaseAppComponent>().Base<engine::IPointerClickHandler>().Property(
        "skipClick", &UIScreenClickFilter::skipClick, &UIScreenClickFilter::SetSkipClick);
}

}  // namespace mv8k::forms
