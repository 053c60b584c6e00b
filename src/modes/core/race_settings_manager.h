#pragma once

#include "app/components/app_component.h"
#include "meta/core/changeable_item_model.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::modes {

// The player's tilt-control choice, kept in the preferences; off on a fresh install. A mode reads it when it
// creates the parameters of a new run.
class RaceSettingsManager : public app::AppComponent {
public:
    static constexpr const char* TILT_CONTROLS_KEY = "tiltControlsEnabled";

    bool tiltControlsEnabled() const { return _tiltControlsEnabled; }
    void Reload();
    // Stores 1 or 0 and raises `changed`; nothing when the value is already set.
    void SetTiltControlsEnabled(bool value);

    static void Describe(engine::TypeBuilder<RaceSettingsManager>& type);

protected:
    void OnConstruct() override { Reload(); }

private:
    bool _tiltControlsEnabled = false;
};

class RaceSettingsManagerModel : public meta::ChangeableItemModel<RaceSettingsManager> {
public:
    std::shared_ptr<RaceSettingsManager> manager() const { return held(); }
    bool tiltControlsEnabled() const;
    void SetTiltControlsEnabled(bool value);
    void SwitchTiltControls() { SetTiltControlsEnabled(!tiltControlsEnabled()); }

    static void Describe(engine::TypeBuilder<RaceSettingsManagerModel>& type);
};

}  // namespace mv8k::modes
