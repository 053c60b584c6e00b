/*
 * Feeds on-screen buttons into the race input and reacts to game events about single keys. Pointer
 * events set a flag on each button, and OnUpdate rebuilds the container from those flags every
 * frame. The container is registered and the events are subscribed only between OnEnabled and
 * OnDisabled. Events are matched to buttons by comparing key codes hashed from their names.
 */
#include "race/input/race_input_ui.h"

#include "app/events/game_events_registry.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "race/input/race_input.h"
#include "race/input/race_key_code.h"
#include "uikit/tweens/gui_effect_player.h"

namespace mv8k::race {

void RaceInputUIButton::OnPointerDown(engine::PointerEventData&) {
    isPressed = true;
}

void RaceInputUIButton::OnPointerUp(engine::PointerEventData&) {
    isPressed = false;
}

void RaceInputUIButton::Describe(engine::TypeBuilder<RaceInputUIButton>& type) {
    type.Base<engine::SceneBehaviour>().Field("isPressed", &RaceInputUIButton::isPressed);
}

void RaceInputUIContainer::OnEnabled() {
    _inputContainer = RaceInput::RegisterContainer();
    _gameEvents += app::GameEventsRegistry::Subscribe<app::HighlightRaceInputKeyGameEventData>(*this);
    _gameEvents += app::GameEventsRegistry::Subscribe<app::ActivationRaceInputKeyGameEventData>(*this);
}

void RaceInputUIContainer::OnDisabled() {
    _gameEvents.Clear();
    RaceInput::UnregisterContainer(_inputContainer);
    _inputContainer = nullptr;
}

void RaceInputUIContainer::OnUpdate() {
    // The pointer is null whenever the component is not enabled.
    if (!_inputContainer) return;
    _inputContainer->Clear();
    for (const auto& key : buttons) {
        const RaceInputUIButton* button = key ? key->button.TryGet() : nullptr;
        // A released button leaves no entry at all, rather than a 0, so that a source registered
        // later can still supply the key.
        if (button && button->isPressed) _inputContainer->SetKeyValue(RaceKeyCode::GetItemCode(key->codeName), 1);
    }
}

void RaceInputUIContainer::HandleEvent(const app::HighlightRaceInputKeyGameEventData& eventData) {
    // The loop does not stop at a match, so several buttons with the same key all play their
    // effect.
    for (const auto& key : buttons) {
        if (!key || RaceKeyCode::GetItemCode(key->codeName) != eventData.raceKeyCode) continue;
        if (auto* effect = key->effectPlayer.TryGet()) effect->RestartEffect();
    }
}

void RaceInputUIContainer::HandleEvent(const app::ActivationRaceInputKeyGameEventData& eventData) {
    for (const auto& key : buttons) {
        if (!key || RaceKeyCode::GetItemCode(key->codeName) != eventData.keyCode) continue;
        if (auto* hint = key->hint.TryGet()) hint->SetActive(eventData.isActive);
        // Activation only shows the hint; the effect is started by the highlight event, and
        // deactivation resets it along with hiding the hint.
        if (auto* effect = key->effectPlayer.TryGet(); effect && !eventData.isActive) effect->ResetEffect();
    }
}

void RaceInputUIContainer::KeyButton::Describe(engine::TypeBuilder<KeyButton>& type) {
    type.Field("codeName", &KeyButton::codeName)
        .Field("button", &KeyButton::button)
        .Field("effectPlayer", &KeyButton::effectPlayer)
        .Field("hint", &KeyButton::hint);
}

void RaceInputUIContainer::Describe(engine::TypeBuilder<RaceInputUIContainer>& type) {
    type.Base<engine::SceneBehaviour>().Field("buttons", &RaceInputUIContainer::buttons);
}

}  // namespace mv8k::race
