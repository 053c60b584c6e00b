#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/db/db_item.h"
#include "app/features/asset_feature.h"

namespace mv8k::modes {

// One emote a duel winner sends the beaten rider; its record name is its id, its picture the record's
// "@Icon" picture beside it, its name the text "@Title".
class EmoteInfo : public app::DBItem {
public:
    static void Describe(engine::TypeBuilder<EmoteInfo>& type);
};

struct EmoteData {
    std::string id;  // the record's name
    std::shared_ptr<EmoteInfo> info;

    static void Describe(engine::TypeBuilder<EmoteData>& type);
};

// Every emote of the database, in database order; the list does not change afterwards.
class EmotesManager : public app::AppComponent {
public:
    const std::vector<std::shared_ptr<EmoteData>>& emotes() const { return _emotes; }
    // The emote of this id; null for none.
    std::shared_ptr<EmoteData> Find(const std::string& id) const;

    static void Describe(engine::TypeBuilder<EmotesManager>& type);

protected:
    void OnConstruct() override;

private:
    std::vector<std::shared_ptr<EmoteData>> _emotes;
};

class EmotesFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<EmotesFeature>& type);

protected:
    void OnConstruct() override { AddComponent(std::make_shared<EmotesManager>()); }
};

}  // namespace mv8k::modes
