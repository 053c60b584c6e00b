#include "forms/popups/ui_code_game_event.h"

#include <cctype>

#include "engine/core/type_builder.h"

namespace mv8k::forms {

int32_t UICodeGameEventData::GetCodeFromString(std::string_view text) {
    uint32_t hash = 2166136261u;  // FNV-1a over the upper-cased bytes
    for (const char c : text) {
        hash ^= static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(c)));
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

void CodeGameEventUIListener::OnEnabled() {
    _code = UICodeGameEventData::GetCodeFromString(_codeKey);
    GameEventUIListenerBase::OnEnabled();
}

void CodeGameEventUIListener::HandleEvent(const UICodeGameEventData& eventData) {
    if (eventData.code == _code) InvokeHandler();
}

void CodeGameEventUIListener::Describe(engine::TypeBuilder<CodeGameEventUIListener>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_eventHandler", static_cast<std::vector<binding::MessageDelegate> CodeGameEventUIListener::*>(
                                    &CodeGameEventUIListener::_eventHandler))
        .Field("_codeKey", &CodeGameEventUIListener::_codeKey);
}

}  // namespace mv8k::forms
