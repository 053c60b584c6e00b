/*
 * Hashes key text with upper-case folding and casts the result to int32_t as the event code.
 */
#include "app/events/ui_code_game_event_data.h"

#include "engine/core/text/text_hash.h"

namespace mv8k::app {

int32_t UICodeGameEventData::GetCodeFromString(std::string_view key) {
    return static_cast<int32_t>(engine::HashText(key, engine::HashCase::Upper));
}

}  // namespace mv8k::app
