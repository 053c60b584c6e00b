#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "foundation/json/hash.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::entry {

struct AppExternalSettingsData {
    std::shared_ptr<foundation::Hash> json = std::make_shared<foundation::Hash>();
};

// An optional JSON file in the data folder that points the game at another server ("host") and switches the
// server logs ("logs"); read once, at construction.
class AppExternalSettingsManager final : public app::AppComponent {
public:
    static constexpr const char* FILE_NAME = "app_settings";

    const AppExternalSettingsData& settingsData() const { return _settingsData; }

    // The server the game reaches when the file names none: the one the program runs in its own process.
    static std::string& builtInHost();

    static void Describe(engine::TypeBuilder<AppExternalSettingsManager>& type);

protected:
    void OnConstruct() override;

private:
    void Apply();

    AppExternalSettingsData _settingsData;
};

}  // namespace mv8k::entry
