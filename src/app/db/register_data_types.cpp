/*
 * Enters the app's data types in the engine's type registry, each under a full name and a module
 * name, and resets data state between boots. RegisterDataTypes runs three groups in turn and then
 * installs the content check. The registry is the one DBResources asks when a content file names
 * its `type`, so the strings here must match those in the files. Registration has to come before
 * records are looked for, since a file whose type is not found is not counted as a record.
 */
#include "app/db/register_data_types.h"

#include "app/db/country_info.h"
#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/db/db_list.h"
#include "app/db/db_resource.h"
#include "app/db/db_text.h"
#include "app/db/language_info.h"
#include "app/db/loading/db_content_check.h"
#include "app/db/loading/db_loader.h"
#include "app/db/text_asset.h"
#include "app/packages/app_module_initialization.h"
#include "app/packages/app_package_auto_initializer.h"
#include "app/packages/app_package_info.h"
#include "app/packages/app_platforms.h"
#include "app/scenes/scene_info.h"
#include "app/scenes/scene_view_base.h"
#include "app/startup/providers/app_package_init_provider.h"
#include "app/startup/providers/db_init_provider.h"
#include "app/startup/providers/scene_loading_app_init_provider.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

namespace {

// Module names are plain strings and do not follow the C++ namespaces: all types below that live
// in mv8k::app are still split over several modules.
constexpr const char* dbModule = "Velmora.DB";
constexpr const char* appModule = "Velmora.App";

void RegisterDBTypes() {
    auto& types = engine::Types();
    types.Add<IDBItem>("Velmora.DB.IDBItem", dbModule);
    // RecordFiles keeps a file only if its type is a DBItem, so each record type needs a chain of
    // bases that leads here. A base can be given at registration, as on this line, or in the
    // type's Describe, as DelayedEventController does.
    types.Add<DBItem>("Velmora.DB.DBItem", dbModule).Base<IDBItem>();
    types.Add<DBItemReference>("Velmora.DB.DBItemReference", dbModule);
    types.Add<DBResource>("Velmora.DB.DBResource", dbModule);
    types.Add<TextAsset>("Velmora.DB.TextAsset", dbModule);
    types.Add<DBLoader>("Velmora.DB.DBLoader", dbModule);
    types.Add<DBLoaderResources>("Velmora.DB.DBLoaderResources", dbModule);
    types.Add<DBLoaderResourcesData>("Velmora.DB.DBLoaderResourcesData", dbModule);
    types.Add<DBItemResourceDescription>("Velmora.DB.DBItemResourceDescription", dbModule);
    types.Add<LanguageInfo>("Velmora.DB.LanguageInfo", dbModule);
    types.Add<CountryInfo>("Velmora.DB.CountryInfo", dbModule);
}

void RegisterPackageTypes() {
    auto& types = engine::Types();
    // Each call in the chain pairs a text name with its enum value. A new platform needs its own
    // pair to have a name in the registry.
    types.AddEnum<RuntimePlatform>("Velmora.App.RuntimePlatform", appModule)("Linux", RuntimePlatform::Linux)(
        "Windows", RuntimePlatform::Windows)("MacOS", RuntimePlatform::MacOS)("Android", RuntimePlatform::Android)(
        "IOS", RuntimePlatform::IOS);
    types.Add<IAppPlatformable>("Velmora.App.IAppPlatformable", appModule);
    // With DBItem as its base, a file under the record folder that declares this type counts as a
    // database record.
    types.Add<BaseAppPlatformInfo>("Velmora.App.BaseAppPlatformInfo", appModule).Base<DBItem>();
    types.Add<AppPlatformInfo>("Velmora.App.AppPlatformInfo", appModule);
    types.Add<ImplementationPlatformSettings>("Velmora.App.ImplementationPlatformSettings", appModule);
    types.Add<ImplementationAppPlatforms>("Velmora.App.ImplementationAppPlatforms", appModule);
    types.Add<ImplementationInfo>("Velmora.App.ImplementationInfo", appModule);
    types.Add<AppPackageInfo>("Velmora.App.AppPackageInfo", appModule);
    types.Add<AppModuleInfo>("Velmora.App.AppModuleInfo", appModule);
    types.Add<AppPackageRoot>("Velmora.App.AppPackageRoot", appModule);
    types.Add<AppPackageAutoInitializer>("Velmora.App.AppPackageAutoInitializer", appModule);
    // The type is nested in AppModuleInitialization, and its registered name spells the nesting
    // with a dot instead of "::".
    types
        .Add<AppModuleInitialization::AppNodeDestroyHandler>(
            "Velmora.App.AppModuleInitialization.AppNodeDestroyHandler", appModule)
        .Base<engine::SceneBehaviour>();
}

void RegisterSceneAndStartupTypes() {
    auto& types = engine::Types();
    types.Add<SceneInfo>("MV8K.Core.SceneLoader.SceneInfo", "MV8K.Core");
    types.Add<SceneViewBase>("MV8K.Core.SceneLoader.View.SceneViewBase", "MV8K.Core");
    types.Add<SceneLoadingAppInitProvider>("MV8K.Core.SceneLoader.SceneLoadingAppInitProvider", "MV8K.Core");
    // The two providers below belong to the app module, unlike the scene types above them.
    types.Add<DBInitProvider>("Velmora.App.Startup.InitializationProviders.DBInitProvider", appModule);
    types.Add<AppPackageInitProvider>("Velmora.App.Startup.InitializationProviders.AppPackageInitProvider", appModule);
}

}  // namespace

void RegisterDataTypes() {
    RegisterDBTypes();
    RegisterPackageTypes();
    RegisterSceneAndStartupTypes();
    // Comes last, when the types of all three groups are already in the registry.
    DBContentCheck::Install();
}

// Deals with running state, not with registration: no line here removes a type. The pools of
// delayed events are not named here either; they have their own ResetPool methods.
void ResetDataState() {
    DBText::Reset();
    DBList::Reset();
    ImplementationUtils::Reset();
}

}  // namespace mv8k::app
