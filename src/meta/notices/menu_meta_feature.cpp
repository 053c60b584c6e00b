/*
 * Opens the start menu in two ways: as an action run from the queue, and as the answer to the home
 * button while the menu scene is active. In both cases the screen comes from the reference held by
 * the MenuUIMap record. The feature adds the home handler as a component when it is constructed,
 * and supplies the action's serializer and controller from one item list.
 */
#include "meta/notices/menu_meta_feature.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_layer.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/core/menu_loader_interfaces.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

bool OpenStartMenuScreenActionController::OpenStartMenuJob::StartJob() {
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("closeMap", engine::Value(true));
    forms::GUIFormManagerUtils::SimpleOpen(UIMapUtils::Screen(&MenuUIMap::_startMenuScreenReference), true, args);
    // The job completes inside its own start and does not wait for the screen to close, which
    // leaves Cancel with nothing to do.
    Complete(server::DEFAULT_CONSUME_COMMAND);
    return true;
}

std::shared_ptr<server::ActionJob> OpenStartMenuScreenActionController::Start(
    const std::shared_ptr<OpenStartMenuScreenActionDataItem>& action) {
    // Jobs come from a pool, so the action is assigned on each start instead of through a
    // constructor.
    auto job = foundation::AsyncJobPool::Get<OpenStartMenuJob>();
    job->actionData = action;
    return job;
}

bool MenuHomeButtonHandler::GoHome() {
    auto helper = app::AppComponentRegistry::Get<IMenuHelper>();
    if (!helper || !helper->IsMenuSceneActive()) return false;
    // Closing has to come before the open below: if the start menu lives on one of these layers,
    // the reverse order would close it again. A layer without a record or without a live instance
    // is skipped.
    for (const char* name : {"Base", "Popup"}) {
        auto info = app::DBList::GetItem<forms::GUILayerInfo>(name);
        if (forms::IGUILayer* layer = info ? forms::GUIForms::GetLayer(info.get()) : nullptr) layer->CloseAllForms();
    }
    forms::GUIFormManagerUtils::SimpleOpen(UIMapUtils::Screen(&MenuUIMap::_startMenuScreenReference), false, nullptr);
    return true;
}

void MenuHomeButtonHandler::Describe(engine::TypeBuilder<MenuHomeButtonHandler>& type) {
    type.Base<app::AppComponent>().Method("GoHome", &MenuHomeButtonHandler::GoHome);
}

void MenuMetaFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<MenuHomeButtonHandler>());
}

namespace {

// Both setup methods build their registrations from this list, so an action added here gets its
// serializer and its controller under the same name.
server::FeatureItems MenuMetaItems() {
    using OpenStartMenuSerializer = server::ActionDataItemBaseSerializer<OpenStartMenuScreenActionDataItem>;
    return server::FeatureItems().Action<OpenStartMenuSerializer, OpenStartMenuScreenActionController>(
        "OpenStartMenuScreenAction");
}

}  // namespace

void MenuMetaFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    MenuMetaItems().SetupRuntimeMeta(settings);
}

void MenuMetaFeature::SetupActionQueue(server::ActionControllerList& list) {
    MenuMetaItems().SetupActionQueue(list);
}

void MenuMetaFeature::Describe(engine::TypeBuilder<MenuMetaFeature>& type) {
    type.Base<app::AssetFeature>();
}

void MenuUIMap::Describe(engine::TypeBuilder<MenuUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_startMenuScreenReference", &MenuUIMap::_startMenuScreenReference);
}

}  // namespace mv8k::meta
