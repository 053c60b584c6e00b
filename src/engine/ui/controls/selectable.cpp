/*
 * Keeps track of whether a control is enabled for input, pressed, selected or under the pointer,
 * and shows the result as a tint and a change of scale. The event handlers only change flags and
 * then call UpdateState, which derives one state from all of them and hands it to
 * DoStateTransition, the point for subclasses to override. A press also selects the control
 * through the event system and raises an event shared by all controls.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"

namespace mv8k::engine {

namespace {
Color Times(Color color, float factor) {
    // Alpha is scaled as well, so a multiplier of 2 makes a tint of alpha 0.5 opaque.
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}
}  // namespace

Event<Selectable&>& Selectable::pressed() {
    // Created at the first call, so code that runs during static initialization can already
    // subscribe.
    static Event<Selectable&> event;
    return event;
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    if (!interactable) {
        // A press under way is dropped and the scale restored. _pointerInside is kept, so a
        // control enabled again under a resting pointer can show as highlighted at once.
        _pointerDown = false;
        GiveWay(false);
        if (EventSystem* system = EventSystem::current();
            system && system->currentSelectedGameObject() == &sceneObject())
            system->SetSelectedGameObject(nullptr);
    }
    UpdateState(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(transform());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority. A pressed control is usually selected and under the pointer too,
    // yet shows as Pressed; after release it shows as Selected, not Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_selected) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateState(bool instant) {
    // The flags may change while the control is inactive; OnEnabled then shows the outcome.
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.TryGet();
    if (!graphic) return;
    Color tint = colors.normalColor;
    switch (state) {
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
        case SelectionState::Normal: break;
    }
    graphic->CrossFadeColor(Times(tint, colors.colorMultiplier), instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::GiveWay(bool pressed) {
    // A second press without a release would store the shrunken scale as the resting one and
    // shrink to 0.95 * 0.95; a release without a press would write back an old scale.
    if (pressed == _givenWay || pressScale == 1) return;
    _givenWay = pressed;
    if (pressed) {
        _restScale = transform().localScale();
        transform().SetLocalScale(_restScale * pressScale);
    } else {
        transform().SetLocalScale(_restScale);
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    UpdateState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    // _pointerDown is left alone: a control stays pressed while the pointer is dragged off it.
    _pointerInside = false;
    UpdateState(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    // Set before Select, so that a state shown on selection is already Pressed. The shared event
    // comes last, when its listeners find the control up to date.
    _pointerDown = true;
    GiveWay(true);
    Select();
    UpdateState(false);
    pressed()(*this);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Does not ask IsInteractable: a control blocked during the press must still get its scale
    // back.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
    GiveWay(false);
    UpdateState(false);
}

void Selectable::Select() {
    // Only asks the event system; _selected changes in OnSelect. Without a current event system
    // nothing happens.
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(&sceneObject());
}

void Selectable::OnSelect() {
    _selected = true;
    UpdateState(false);
}

void Selectable::OnDeselect() {
    _selected = false;
    UpdateState(false);
}

void Selectable::OnEnabled() {
    // A graphic that was assigned is kept; the object's own is only the fallback.
    if (!targetGraphic.TryGet())
        if (auto* graphic = GetComponent<Graphic>()) targetGraphic = graphic;
    UpdateState(true);
}

void Selectable::OnDisabled() {
    // The flags are cleared since the matching exit, release or deselect may not arrive while
    // disabled.
    _pointerDown = _pointerInside = _selected = false;
    GiveWay(false);
    // Back to white, which is no tint, rather than to normalColor, and without a fade.
    if (Graphic* graphic = targetGraphic.TryGet()) graphic->CrossFadeColor({1, 1, 1, 1}, 0, true);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    // The colours sit inside ColorBlock, out of reach of a plain member pointer of this class,
    // hence the lambdas. Their setters only store: a new colour shows at the next UpdateState.
    type.Base<SceneBehaviour>()
        .Base<IEventSystemHandler>()
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Property(
            "normalColor", [](Selectable& s) { return s.colors.normalColor; },
            [](Selectable& s, Color c) { s.colors.normalColor = c; })
        .Property(
            "highlightedColor", [](Selectable& s) { return s.colors.highlightedColor; },
            [](Selectable& s, Color c) { s.colors.highlightedColor = c; })
        .Property(
            "pressedColor", [](Selectable& s) { return s.colors.pressedColor; },
            [](Selectable& s, Color c) { s.colors.pressedColor = c; })
        .Property(
            "selectedColor", [](Selectable& s) { return s.colors.selectedColor; },
            [](Selectable& s, Color c) { s.colors.selectedColor = c; })
        .Property(
            "disabledColor", [](Selectable& s) { return s.colors.disabledColor; },
            [](Selectable& s, Color c) { s.colors.disabledColor = c; })
        .Property(
            "colorMultiplier", [](Selectable& s) { return s.colors.colorMultiplier; },
            [](Selectable& s, float k) { s.colors.colorMultiplier = k; })
        .Property(
            "fadeDuration", [](Selectable& s) { return s.colors.fadeDuration; },
            [](Selectable& s, float seconds) { s.colors.fadeDuration = seconds; })
        .Field("pressScale", &Selectable::pressScale)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select);
}

}  // namespace mv8k::engine
