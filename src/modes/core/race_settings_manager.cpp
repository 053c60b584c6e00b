/*
 * Caches the tilt-control choice in a field and stores it in the preferences as an integer, with a
 * model that passes reads and writes through to the manager it holds. Reload fills the cache when
 * the component is constructed, so later reads need no preference access.
 */
#include "modes/core/race_settings_manager.h"

#include "engine/core/type_builder.h"
#include "engine/os/preferences.h"

namespace mv8k::modes {

void RaceSettingsManager::Reload() {
    // A stored 1 or more reads as on; 0, a negative number or a missing key reads as off.
    _tiltControlsEnabled = engine::Preferences::Instance().GetInt(TILT_CONTROLS_KEY, 0) > 0;
}

void RaceSettingsManager::SetTiltControlsEnabled(bool value) {
    if (value == _tiltControlsEnabled) return;
    _tiltControlsEnabled = value;
    engine::Preferences::Instance().SetInt(TILT_CONTROLS_KEY, value ? 1 : 0);
    // Raised last, so a listener that reads back finds the field and the preference already
    // updated.
    MarkAsChanged();
}

bool RaceSettingsManagerModel::tiltControlsEnabled() const {
    auto manager = held();
    // Without a held manager this reads as off, and the setter below drops the write.
    return manager && manager->tiltControlsEnabled();
}

void RaceSettingsManagerModel::SetTiltControlsEnabled(bool value) {
    if (auto manager = held()) manager->SetTiltControlsEnabled(value);
}

void RaceSettingsManager::Describe(engine::TypeBuilder<RaceSettingsManager>& type) {
    type.Base<app::AppComponent>().Property("tiltControlsEnabled", &RaceSettingsManager::tiltControlsEnabled);
}

void RaceSettingsManagerModel::Describe(engine::TypeBuilder<RaceSettingsManagerModel>& type) {
    using T = RaceSettingsManagerModel;
    type.Base<binding::ItemModel>()
        .Property("manager", &T::manager)
        .Property("tiltControlsEnabled", &T::tiltControlsEnabled, &T::SetTiltControlsEnabled)
        .Method("SwitchTiltControls", &T::SwitchTiltControls);
}

}  // namespace mv8k::modes
