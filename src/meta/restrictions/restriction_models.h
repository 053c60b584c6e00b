#pragma once

#include <memory>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/events/game_event_handler.h"
#include "app/events/restriction_changed_game_event_data.h"
#include "app/features/asset_feature.h"
#include "binding/core/item_model.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/event.h"
#include "engine/scene/scene_behaviour.h"
#include "meta/core/ui_map_utils.h"
#include "meta/restrictions/restriction_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The restriction message screen ("text": why; "open": the way to where the condition can be met).
class RestrictionsUIMap : public app::DBItem {
public:
    app::DBItemReference _restrictionMessageScreenReference;

    static void Describe(engine::TypeBuilder<RestrictionsUIMap>& type);
};

// A button that runs its action only while its conditions hold, and else says why in a toast.
class RestrictionActionButton : public engine::SceneBehaviour {
public:
    binding::PropertyDelegate _restrictionProperty;  // a RestrictionContainerData; none: unlocked
    std::vector<binding::MessageDelegate> _actionMessages;

    void StartAction();
    void ReleaseAction();
    void ShowRestrictions(const std::shared_ptr<RestrictionContainerData>& container);

    static void Describe(engine::TypeBuilder<RestrictionActionButton>& type);

private:
    std::shared_ptr<RestrictionContainerData> Container();
};

// Re-read whenever conditions may have changed.
class RestrictionContainerDataModel : public binding::ItemModel,
                                      public app::IGameEventHandler<app::RestrictionChangedGameEventData> {
public:
    std::shared_ptr<RestrictionContainerData> containerData() const { return GetItem<RestrictionContainerData>(); }
    bool isUnlocked() const;
    void ShowRestrictions();
    void HandleEvent(const app::RestrictionChangedGameEventData&) override { MarkAsChanged(); }

    static void Describe(engine::TypeBuilder<RestrictionContainerDataModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Subscriptions _gameEvents;
};

// Adds the condition controller list.
class RestrictionsFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<RestrictionsFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
