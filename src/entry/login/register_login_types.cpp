/*
 * Registers the login classes under text names, each made of "Login." and the class name. The
 * names are separate strings, so renaming a class does not change the name it is registered under.
 */
#include "entry/login/login_api.h"
#include "entry/login/login_feature.h"
#include "entry/login/login_manager.h"
#include "entry/login/login_supplements.h"
#include "entry/login/simulator_login_api.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterLoginTypes() {
    using namespace registration;
    // Both login APIs are registered side by side; nothing here chooses between them.
    Add<ServerLoginApi>("Login.ServerLoginApi");
    Add<SimulatorLoginApi>("Login.SimulatorLoginApi");
    Add<LoginBaseSupplement>("Login.LoginBaseSupplement");
    Add<DeviceIdentifierLoginHandler>("Login.DeviceIdentifierLoginHandler");
    Add<LoginManager>("Login.LoginManager");
    Add<ReloginHandler>("Login.ReloginHandler");
    Add<LoginAppInitializer>("Login.LoginAppInitializer");
    Add<LoginWaitingAppInitializer>("Login.LoginWaitingAppInitializer");
    Add<LoginFeature>("Login.LoginFeature");
    Add<EntranceInitializerFeature>("Login.EntranceInitializerFeature");
}

}  // namespace mv8k::entry
