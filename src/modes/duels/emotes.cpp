/*
 * Builds the emote list from the database once the component is constructed and looks emotes up by
 * id.
 */
#include "modes/duels/emotes.h"

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"

namespace mv8k::modes {

void EmoteInfo::Describe(engine::TypeBuilder<EmoteInfo>& type) {
    type.Base<app::DBItem>();
}

void EmoteData::Describe(engine::TypeBuilder<EmoteData>& type) {
    type.Field("id", &EmoteData::id);
}

// A linear search; ids are compared exactly, and the first match wins.
std::shared_ptr<EmoteData> EmotesManager::Find(const std::string& id) const {
    for (const auto& emote : _emotes)
        if (emote->id == id) return emote;
    return nullptr;
}

void EmotesManager::OnConstruct() {
    // Cleared first, so a repeated construction does not list emotes twice.
    _emotes.clear();
    for (const auto& info : app::DBList::GetItems<EmoteInfo>())
        _emotes.push_back(std::make_shared<EmoteData>(EmoteData{info->name(), info}));
}

void EmotesManager::Describe(engine::TypeBuilder<EmotesManager>& type) {
    type.Base<app::AppComponent>();
}

void EmotesFeature::Describe(engine::TypeBuilder<EmotesFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::modes
