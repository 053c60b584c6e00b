/*
 * Fills the parts of the login input that come from the app and the device. The two handlers are
 * called through the same supplement interface and write different fields, with the base handler
 * resetting the custom input on its way. The device handler looks up its identifier provider once,
 * when it is constructed.
 */
#include "entry/login/login_supplements.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_text.h"
#include "app/db/language_info.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "entry/device/device_identifier.h"
#include "meta/build/app_version.h"

namespace mv8k::entry {

void LoginBaseSupplement::Supply(meta::LoginInputData& input) {
    input.platform = "LinuxPlayer";
    input.appVersion = meta::applicationVersion;
    input.deviceModel = "PC";
    const auto& language = app::DBText::currentLanguage();
    // Without a current language the default one is sent, so this field then equals
    // systemLanguage.
    input.language = language ? language->name() : app::DBText::defaultLanguage();
    input.systemLanguage = app::DBText::defaultLanguage();
    input.localTime = engine::Clock::Current().now();
    input.deepLink.clear();  // the desktop build is never opened with a link
    input.customInput = server::ServerRequestInput::Create();
}

void LoginBaseSupplement::Describe(engine::TypeBuilder<LoginBaseSupplement>& type) {
    type.Base<app::AppComponent>();
}

void DeviceIdentifierLoginHandler::OnConstruct() {
    _provider = app::AppComponentRegistry::Get<IDeviceIdentifierProvider>();
}

void DeviceIdentifierLoginHandler::Supply(meta::LoginInputData& input) {
    DeviceIdentifierData data;
    // A missing provider and a provider that returns false end the same way, in the error below.
    if (_provider && _provider->GetIdentifierData(data)) {
        input.deviceId = data.id;
        return;
    }
    // The login still goes ahead: CreateJson turns the empty identifier into a JSON null.
    input.deviceId.reset();
    engine::Log::Error("No device identifier for login input");
}

void DeviceIdentifierLoginHandler::Describe(engine::TypeBuilder<DeviceIdentifierLoginHandler>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::entry
