/*
 * Assembles the login's components on two features, one for the login itself and one for the
 * device identifier and external settings. The work happens in the components.
 */
#include "entry/login/login_feature.h"

#include "engine/core/type_builder.h"
#include "entry/login/login_api.h"
#include "entry/login/login_manager.h"
#include "entry/login/login_supplements.h"
#include "entry/settings/app_external_settings_manager.h"

namespace mv8k::entry {

void LoginFeature::OnConstruct() {
    // Added ahead of LoginManager, whose OnConstruct looks up an ILoginApi on the node.
    AddComponent(std::make_shared<ServerLoginApi>());
    AddComponent(std::make_shared<LoginBaseSupplement>());
    AddComponent(std::make_shared<LoginManager>());
    auto relogin = std::make_shared<ReloginHandler>();
    // In seconds; a pause of exactly 600 already triggers the new login.
    relogin->sessionTimeoutLength = 600;
    AddComponent(relogin);
}

void LoginFeature::Describe(engine::TypeBuilder<LoginFeature>& type) {
    type.Base<app::AssetFeature>();
}

void EntranceInitializerFeature::OnConstruct() {
    AddComponent(std::make_shared<DeviceIdentifierLoginHandler>());
    AddComponent(std::make_shared<AppExternalSettingsManager>());
}

void EntranceInitializerFeature::Describe(engine::TypeBuilder<EntranceInitializerFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::entry
