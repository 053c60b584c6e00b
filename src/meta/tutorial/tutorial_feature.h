#pragma once

#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"
#include "forms/screens/ui_helper_map.h"
#include "meta/core/ui_map_utils.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The tutorial's message screen: "text" and "callback".
class TutorialUIMap : public app::DBItem, public forms::IUIMap {
public:
    app::DBItemReference _tutorialMessageScreenReference;

    static void Describe(engine::TypeBuilder<TutorialUIMap>& type);
};

// The menu tutorial's steps, which the server queues as actions: click steps and messages.
class TutorialFeature : public app::AssetFeature,
                        public server::IRuntimeMetaSettingsProvider,
                        public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<TutorialFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
