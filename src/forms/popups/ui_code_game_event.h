#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/events/game_event_data.h"
#include "app/events/game_events_registry.h"
#include "binding/delegates/message_delegate.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::forms {

// A game event that carries a number made from a text key, so that data can reach bound UI reactions.
struct UICodeGameEventData : app::IGameEventData {
    int32_t code = 0;

    // Stable within the running process; keys that differ only in letter case give the same code.
    static int32_t GetCodeFromString(std::string_view text);
};

// Calls its bound messages when its event type is raised, while it is enabled.
template <class TEvent>
class GameEventUIListenerBase : public engine::SceneBehaviour {
protected:
    void OnEnabled() override { app::GameEventsRegistry::Subscribe(*this, &GameEventUIListenerBase::OnEvent); }
    void OnDisabled() override { app::GameEventsRegistry::Unsubscribe(*this, &GameEventUIListenerBase::OnEvent); }
    virtual void HandleEvent(const TEvent& eventData) {
        (void)eventData;
        InvokeHandler();
    }
    void InvokeHandler() { binding::MessageDelegateUtils::Invoke(_eventHandler); }

    std::vector<binding::MessageDelegate> _eventHandler;

private:
    void OnEvent(const TEvent& eventData) { HandleEvent(eventData); }
};

// Fires for the code of its own text key only.
class CodeGameEventUIListener : public GameEventUIListenerBase<UICodeGameEventData> {
public:
    static void Describe(engine::TypeBuilder<CodeGameEventUIListener>& type);

protected:
    void OnEnabled() override;
    void HandleEvent(const UICodeGameEventData& eventData) override;

private:
    std::string _codeKey;
    int32_t _code = 0;
};

}  // namespace mv8k::forms
