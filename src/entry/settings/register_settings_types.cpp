/*
 * Adds the external settings manager to the engine's types as
 * "MV8K.Entry.Settings.AppExternalSettingsManager".
 */
#include "entry/register_feature_types.h"
#include "entry/settings/app_external_settings_manager.h"

namespace mv8k::entry {

void RegisterSettingsTypes() {
    using namespace registration;
    Add<AppExternalSettingsManager>("Settings.AppExternalSettingsManager");
}

}  // namespace mv8k::entry
