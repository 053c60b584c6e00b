#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"
#include "forms/screens/go_home_button.h"
#include "meta/core/ui_map_utils.h"
#include "server/actions/action_controller.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class MenuUIMap : public app::DBItem {
public:
    app::DBItemReference _startMenuScreenReference;
    static void Describe(engine::TypeBuilder<MenuUIMap>& type);
};

// "OpenStartMenuScreenAction".
class OpenStartMenuScreenActionDataItem : public server::ActionDataItemBase {};

class OpenStartMenuScreenActionController final : public server::IActionController<OpenStartMenuScreenActionDataItem> {
public:
    // Opens the start menu at once with "closeMap" and completes.
    class OpenStartMenuJob : public server::ActionJobBase<OpenStartMenuScreenActionDataItem> {
    public:
        void Cancel() override {}

    protected:
        bool StartJob() override;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<OpenStartMenuScreenActionDataItem>& action) override;
};

// Home in the menu: every full screen and popup closes and the start menu opens. Outside the menu scene it
// declines, so that another handler (the race's) takes the press.
class MenuHomeButtonHandler : public app::AppComponent, public forms::IHomeButtonHandler {
public:
    bool GoHome() override;
    static void Describe(engine::TypeBuilder<MenuHomeButtonHandler>& type);
};

class MenuMetaFeature : public app::AssetFeature,
                        public server::IRuntimeMetaSettingsProvider,
                        public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<MenuMetaFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
