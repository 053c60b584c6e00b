/*
 * Narrows the generic listener to one code: the text key is turned into a number on enabling, and
 * events with another number are dropped before the bound messages run.
 */
#include "forms/popups/ui_code_game_event.h"

#include "engine/core/type_builder.h"

namespace mv8k::forms {

void CodeGameEventUIListener::OnEnabled() {
    // Resolved before the base subscribes, so no event is compared with an old code. A key changed
    // while enabled takes effect at the next enabling.
    _code = app::UICodeGameEventData::GetCodeFromString(_codeKey);
    GameEventUIListenerBase::OnEnabled();
}

void CodeGameEventUIListener::HandleEvent(const app::UICodeGameEventData& eventData) {
    if (eventData.code == _code) InvokeHandler();
}

void CodeGameEventUIListener::Describe(engine::TypeBuilder<CodeGameEventUIListener>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_eventHandler", static_cast<std::vector<binding::MessageDelegate> CodeGameEventUIListener::*>(
                                    &CodeGameEventUIListener::_eventHandler))
        .Field("_codeKey", &CodeGameEventUIListener::_codeKey);
}

}  // namespace mv8k::forms
