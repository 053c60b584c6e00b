/*
 * Connects a game event type to messages bound in data. Enabling subscribes, and each event then
 * passes through OnEvent to the virtual HandleEvent, which by default invokes the bound messages.
 * A subclass filters events by overriding HandleEvent and calling InvokeHandler when one matches.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/events/game_event_data.h"
#include "app/events/game_events_registry.h"
#include "app/events/ui_code_game_event_data.h"
#include "binding/delegates/message_delegate.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::forms {

// Calls its bound messages when its event type is raised, while it is enabled.
template <class TEvent>
class GameEventUIListenerBase : public engine::SceneBehaviour {
protected:
    // An override must call this base method, or the listener never subscribes.
    void OnEnabled() override { _event = app::GameEventsRegistry::Subscribe(*this, &GameEventUIListenerBase::OnEvent); }
    void OnDisabled() override { _event.End(); }
    // The default ignores the event's contents: being raised is enough.
    virtual void HandleEvent(const TEvent& eventData) {
        (void)eventData;
        InvokeHandler();
    }
    void InvokeHandler() { binding::MessageDelegateUtils::Invoke(_eventHandler); }

    std::vector<binding::MessageDelegate> _eventHandler;

private:
    // Gives the subscription a fixed member to bind to, while the virtual call inside still
    // reaches the subclass.
    void OnEvent(const TEvent& eventData) { HandleEvent(eventData); }

    engine::Subscription _event;
};

// Fires for the code of its own text key only.
class CodeGameEventUIListener : public GameEventUIListenerBase<app::UICodeGameEventData> {
public:
    static void Describe(engine::TypeBuilder<CodeGameEventUIListener>& type);

protected:
    void OnEnabled() override;
    void HandleEvent(const app::UICodeGameEventData& eventData) override;

private:
    std::string _codeKey;
    // Derived from _codeKey on enabling; it is not registered as a field.
    int32_t _code = 0;
};

}  // namespace mv8k::forms
