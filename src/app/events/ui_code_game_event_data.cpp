#include "app/events/ui_code_game_event_data.h"

namespace mv8k::app {

int32_t UICodeGameEventData::GetCodeFromString(std::string_view key) {
    uint32_t hash = 2166136261u;  // FNV-1a over the upper-cased bytes
    for (const char c : key) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        hash = (hash ^ static_cast<uint8_t>(upper)) * 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace mv8k::app
