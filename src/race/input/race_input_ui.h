/*
 * Declares a touch button and the component that presents a set of such buttons as one input
 * source. The button only keeps a pressed flag; the container polls it each frame and publishes
 * the key under its code. It also handles two kinds of game event that address buttons by key.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/events/game_event_handler.h"
#include "app/events/race_input_game_event_data.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/events/event_handlers.h"

namespace mv8k::uikit {
class GUIEffectPlayer;
}

namespace mv8k::race {

class RaceInputContainer;

// An on-screen race button: pressed between pointer down and up.
class RaceInputUIButton : public engine::SceneBehaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    // Written by the pointer handlers and read by polling, so a press and release between two
    // updates goes unseen.
    bool isPressed = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<RaceInputUIButton>& type);

protected:
    // A button disabled while held may not get its pointer up, so it starts released when enabled
    // again.
    void OnEnabled() override { isPressed = false; }
};

// The game screen's buttons as an input source; shows hints and plays attention effects for the tutorial.
class RaceInputUIContainer : public engine::SceneBehaviour,
                             public app::IGameEventHandler<app::HighlightRaceInputKeyGameEventData>,
                             public app::IGameEventHandler<app::ActivationRaceInputKeyGameEventData> {
public:
    struct KeyButton {
        std::string codeName;  // one of the key names, in any case
        engine::Handle<RaceInputUIButton> button;
        engine::Handle<uikit::GUIEffectPlayer> effectPlayer;
        engine::Handle<engine::SceneObject> hint;

        static void Describe(engine::TypeBuilder<KeyButton>& type);
    };

    // Entries may be null, and so may the targets of their handles; the code skips whatever is
    // absent.
    std::vector<std::shared_ptr<KeyButton>> buttons;

    void OnUpdate() override;
    void HandleEvent(const app::HighlightRaceInputKeyGameEventData& eventData) override;
    void HandleEvent(const app::ActivationRaceInputKeyGameEventData& eventData) override;

    static void Describe(engine::TypeBuilder<RaceInputUIContainer>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Set only while enabled; it belongs to the shared input list during that time.
    std::shared_ptr<RaceInputContainer> _inputContainer;
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::race
