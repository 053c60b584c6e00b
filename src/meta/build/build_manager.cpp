/*
 * Brings the server's "BuildInfo" item into the running app and acts on it. The serializer turns
 * JSON into a data item, ServerBuildApi copies that item from the meta bucket into BuildManager,
 * and ForceUpdateManager reacts to the manager's `changed` by opening or closing the update
 * screen. BuildFeature puts these components together.
 */
#include "meta/build/build_manager.h"

#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "app/features/app_node.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/json/json_values_utils.h"
#include "meta/core/app_data_bucket_map.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

void BuildFeatureDataItemSerializer::Deserialize(BuildFeatureDataItem& item,
                                                 const server::DataItemSerializationContext& context) {
    // The JSON keys differ from the field names here: "hasNewVersion" feeds needForceUpdate, and
    // "url" below feeds storeUrl.
    item.needForceUpdate = Json::GetBool(context.json, "hasNewVersion");
    item.storeUrl = Json::GetString(context.json, "url");
    item.metaVersion = Json::GetString(context.json, "metaVersion");
    // This switch is read as a number, unlike the two booleans: 1 turns it on, 0 or a negative
    // value leaves it off.
    item.interstitialAdEnabled = Json::GetInt32(context.json, "interstitialAdEnabled") > 0;
    item.firebaseEnabled = Json::GetBool(context.json, "firebaseEnabled");
}

void ServerBuildApi::ReloadFromBucket(BuildManager& manager) {
    auto bucket = AppDataBucketMap::metaBucket();
    // An unregistered bucket and a bucket without the item are treated alike: the manager is
    // cleared, so no values of an earlier reload stay behind.
    auto item = bucket ? bucket->GetSingletonItem<BuildFeatureDataItem>() : nullptr;
    if (item)
        manager.CopyFrom(*item);
    else
        manager.Clear();
}

std::string BuildManager::fullAppVersion() const {
    // App version 1.4.0 with meta version 27 gives "1.4.0#27"; while metaVersion is empty the
    // result still ends in "#".
    return engine::text::Format("{0}#{1}", appVersion(), metaVersion);
}

// Copies field by field, so a field added to the data item must be added here too; otherwise
// neither a reload nor Clear would touch it.
void BuildManager::CopyFrom(const BuildFeatureDataItem& item) {
    needForceUpdate = item.needForceUpdate;
    storeUrl = item.storeUrl;
    metaVersion = item.metaVersion;
    interstitialAdEnabled = item.interstitialAdEnabled;
    firebaseEnabled = item.firebaseEnabled;
}

void BuildManager::Clear() {
    // A default-constructed item holds the cleared state: flags false, strings empty.
    CopyFrom(BuildFeatureDataItem{});
}

void BuildManager::OnConstruct() {
    // Looked up by interface, so the manager does not depend on which implementation of the API
    // its node carries.
    _buildApi = node()->GetComponent<IBuildApi>();
}

std::shared_ptr<foundation::IAsyncJob<bool>> BuildManager::Reload(const server::DataObserverInput& input) {
    return _buildApi->Reload(input, *this);
}

void ForceUpdateManager::OnConstruct() {
    _buildManager = node()->GetComponent<BuildManager>();
    // OnBuildChanged is reached only through this subscription, which exists only with a manager;
    // that is why it can use _buildManager without a null test.
    if (_buildManager) _subscription = _buildManager->changed.Subscribe([this] { OnBuildChanged(); });
}

void ForceUpdateManager::OnDeconstruct() {
    // Ended before the pointer is dropped, so that no change can reach OnBuildChanged with a null
    // manager.
    _subscription.End();
    _buildManager = nullptr;
}

void ForceUpdateManager::OnBuildChanged() {
    const auto& maps = app::DBList::GetItems<BuildUIMap>();
    // Only the first BuildUIMap record counts. With no record, or a record that gives no screen, a
    // change has no effect.
    auto screen = maps.empty() ? nullptr : UIMapUtils::Screen(maps.front(), &BuildUIMap::_forceUpdateScreenReference);
    if (!screen) return;
    // Runs on every change, so a flag that goes from true back to false also takes the screen
    // away.
    if (!_buildManager->needForceUpdate) {
        forms::GUIFormManagerUtils::SimpleClose(screen, false);
        return;
    }
    auto args = std::make_shared<forms::GUIFormArgArray>();
    // The screen gets the store address as an argument at the moment of opening.
    args->Add("storeUrl", engine::Value(_buildManager->storeUrl));
    forms::GUIFormManagerUtils::SimpleOpen(screen, false, args);
}

std::string BuildManagerModel::fullAppVersion() const {
    auto manager = GetItem<BuildManager>();
    // A model that holds no manager yields an empty string, so a bound text goes blank.
    return manager ? manager->fullAppVersion() : std::string();
}

void BuildFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    // The API is added first, then the manager that looks it up, then the component that looks up
    // the manager; keep this order when adding to the list.
    AddComponent(std::make_shared<ServerBuildApi>());
    AddComponent(std::make_shared<BuildManager>());
    AddComponent(std::make_shared<ForceUpdateManager>());
}

void BuildFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    server::FeatureItems().Item<BuildFeatureDataItemSerializer>("BuildInfo").SetupRuntimeMeta(settings);
}

void BuildManager::Describe(engine::TypeBuilder<BuildManager>& type) {
    type.Base<app::AppComponent>()
        .Field("needForceUpdate", &BuildManager::needForceUpdate)
        .Field("storeUrl", &BuildManager::storeUrl)
        .Field("metaVersion", &BuildManager::metaVersion)
        .Property("appVersion", &BuildManager::appVersion)
        .Property("fullAppVersion", &BuildManager::fullAppVersion);
}

void BuildUIMap::Describe(engine::TypeBuilder<BuildUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_forceUpdateScreenReference", &BuildUIMap::_forceUpdateScreenReference,
                                       "forceUpdateScreen");
}

void ForceUpdateManager::Describe(engine::TypeBuilder<ForceUpdateManager>& type) {
    type.Base<app::AppComponent>();
}

void BuildManagerModel::Describe(engine::TypeBuilder<BuildManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &BuildManagerModel::manager)
        .Property("fullAppVersion", &BuildManagerModel::fullAppVersion);
}

void BuildFeature::Describe(engine::TypeBuilder<BuildFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
