/*
 * Reads an optional JSON settings file and applies it to the server settings and the login API.
 * OnConstruct loads the file, puts an empty hash in place of a null result and runs Apply, which
 * looks both components up in the registry and skips one that is absent. A built-in host must
 * therefore be set before construction to have an effect.
 */
#include "entry/settings/app_external_settings_manager.h"

#include <exception>

#include "app/components/app_component_registry.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/os/data_folder.h"
#include "engine/os/safe_file.h"
#include "entry/login/login_api.h"
#include "foundation/json/json_values_utils.h"
#include "server/requests/game_server_settings.h"

namespace mv8k::entry {
namespace {

std::shared_ptr<foundation::Hash> ReadFile() {
    try {
        std::error_code error;
        const auto path = engine::DataFolder::Path() / AppExternalSettingsManager::FILE_NAME;
        std::optional<std::string> text = engine::SafeFile::Read(path, error);
        // Goes to the catch below, so an unreadable file is logged and ends as null. No text and
        // no error gives null without a log line.
        if (error) throw std::filesystem::filesystem_error("Settings file unreadable", path, error);
        return text ? foundation::Hash::FromString(*text) : nullptr;
    } catch (const std::exception& exception) {
        engine::Log::Error("{0}", exception.what());
        return nullptr;
    }
}

// A bool, or a text true or false in any case; anything else is false.
bool ReadLogs(const foundation::JsonValue& value) {
    bool result = false;
    return foundation::JsonValuesUtils::ConvertToBoolean(value, result) && result;
}

}  // namespace

std::string& AppExternalSettingsManager::builtInHost() {
    static std::string host;
    return host;
}

void AppExternalSettingsManager::OnConstruct() {
    auto json = ReadFile();
    _settingsData.json = json ? json : std::make_shared<foundation::Hash>();
    Apply();
}

void AppExternalSettingsManager::Apply() {
    auto settings = app::AppComponentRegistry::Get<server::ServerSettingsComponent>();
    // Only a text names a host: {"host": 12} is no host.
    const foundation::JsonValue* named = _settingsData.json->Find("host");
    const std::string* text = named ? named->TryGet<std::string>() : nullptr;
    std::string host = text ? *text : std::string();
    // The file's host wins. {"host": ""} falls back to the built-in one, and if both are empty the
    // settings keep theirs.
    if (host.empty()) host = builtInHost();
    if (settings && !host.empty()) settings->host = host;
    const foundation::JsonValue* logs = _settingsData.json->Find("logs");
    // Without "logs" both flags keep their values; the host step must stay above this return.
    if (!logs) return;
    const bool on = ReadLogs(*logs);
    if (settings) settings->logs = on;
    if (auto api = app::AppComponentRegistry::Get<ServerLoginApi>()) api->debug = on;
}

void AppExternalSettingsManager::Describe(engine::TypeBuilder<AppExternalSettingsManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::entry
