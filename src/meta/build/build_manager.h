/*
 * Declares the build information in its two forms, the data item parsed from the server and the
 * live BuildManager, with the parts that move it between them and show it. IBuildApi is the seam:
 * BuildManager passes itself to the API's Reload, and the implementation writes the result back
 * into it. ForceUpdateManager and BuildManagerModel read the manager and do not change its fields.
 */
#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"
#include "engine/core/event.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/build/app_version.h"
#include "meta/core/game_api.h"
#include "meta/core/ui_map_utils.h"
#include "server/data/buckets/data_item.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/serializers/data_item_serializer.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::meta {

class BuildManager;

// "BuildInfo": whether this build must be updated, the store page and the switches of outside features.
class BuildFeatureDataItem : public server::DataItem {
public:
    // These initial values also serve as the cleared state, because BuildManager::Clear copies a
    // fresh item. Changing a default here changes what the manager falls back to.
    bool needForceUpdate = false;
    std::string storeUrl;
    std::string metaVersion;
    bool interstitialAdEnabled = false;
    bool firebaseEnabled = false;
};

// Translates JSON keys to fields; some keys are named differently from the field they fill.
class BuildFeatureDataItemSerializer final : public server::ITypedDataItemSerializer<BuildFeatureDataItem> {
public:
    void Deserialize(BuildFeatureDataItem& item, const server::DataItemSerializationContext& context) override;
};

// Joins the common API base with the translator for BuildManager, so that one component can be
// found as a game API and can also serve the manager's reload.
class IBuildApi : public IGameApi, public server::IDataObserverTranslator<BuildManager> {};

class ServerBuildApi : public server::ObserverServerApiBase<BuildManager>, public IBuildApi {
public:
    // The class declares no state of its own, so there is nothing to drop.
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        BuildManager& manager) override {
        // Sends the call that arrives through IBuildApi to the implementation inherited from the
        // server base; ReloadFromBucket supplies the part particular to builds.
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(BuildManager& manager) override;
};

// Live counterpart of BuildFeatureDataItem with the same five fields. Reload may be called only
// between OnConstruct and OnDeconstruct, since it uses _buildApi without a null test.
class BuildManager : public app::AppComponent, public server::IDataObserver {
public:
    bool needForceUpdate = false;
    std::string storeUrl;
    std::string metaVersion;
    bool interstitialAdEnabled = false;
    bool firebaseEnabled = false;

    std::string appVersion() const { return applicationVersion; }
    // "{app version}#{meta version}".
    std::string fullAppVersion() const;
    // Overwrites all five fields, including those for which the item holds just its default.
    void CopyFrom(const BuildFeatureDataItem& item);

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<BuildManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _buildApi = nullptr; }

private:
    std::shared_ptr<IBuildApi> _buildApi;
};

// Database record that names the screen for a forced update; the reference is described under the
// name "forceUpdateScreen".
class BuildUIMap : public app::DBItem {
public:
    app::DBItemReference _forceUpdateScreenReference;
    static void Describe(engine::TypeBuilder<BuildUIMap>& type);
};

// Opens the force-update screen while the server asks for an update, and closes it otherwise.
class ForceUpdateManager : public app::AppComponent {
public:
    static void Describe(engine::TypeBuilder<ForceUpdateManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnBuildChanged();

    // Null when the node has no BuildManager, in which case the component stays idle.
    std::shared_ptr<BuildManager> _buildManager;
    // The callback captures `this`, so the subscription must end before the component goes away;
    // OnDeconstruct does that.
    engine::Subscription _subscription;
};

// Gives forms access to the manager. manager() can return null, and fullAppVersion() then returns
// an empty string.
class BuildManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<BuildManager> manager() const { return GetItem<BuildManager>(); }
    std::string fullAppVersion() const;
    static void Describe(engine::TypeBuilder<BuildManagerModel>& type);
};

// Adds the build API, the build manager and the force-update manager.
class BuildFeature : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    // Ties the item name "BuildInfo" to its serializer.
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    static void Describe(engine::TypeBuilder<BuildFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
