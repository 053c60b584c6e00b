#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/events/game_event_handler.h"
#include "app/events/remark_state_changed_game_event_data.h"
#include "app/features/asset_feature.h"
#include "binding/core/data_translator.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/event.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The last-seen state of each remark key, kept on the device as one JSON object under `prefsKey`. Loaded at
// construction, saved at deconstruction.
class RemarksManager : public app::AppComponent {
public:
    struct RemarkData {
        std::string key;
        int32_t state = 0;
    };

    std::string prefsKey;

    explicit RemarksManager(std::string prefsKey = {}) : prefsKey(std::move(prefsKey)) {}
    bool GetRemarkState(std::string_view key, int32_t& state) const;
    // An empty key is a fault. A real change raises RemarkStateChangedGameEventData and marks the manager changed.
    void SetRemarkState(const std::string& key, int32_t state);
    const std::vector<RemarkData>& remarks() const { return _remarks; }

    static void Describe(engine::TypeBuilder<RemarksManager>& type);

protected:
    void OnConstruct() override { Load(); }
    void OnDeconstruct() override { Save(); }

private:
    void Load();
    void Save() const;

    std::vector<RemarkData> _remarks;
};

class RemarksFeature : public app::AssetFeature {
public:
    static constexpr const char* PREFS_KEY = "GAME_REMARKS";
    static void Describe(engine::TypeBuilder<RemarksFeature>& type);

protected:
    void OnConstruct() override { AddComponent(std::make_shared<RemarksManager>(PREFS_KEY)); }
};

// A state number built from what deserves attention; 0 when nothing does.
class RemarkStatHash {
public:
    int32_t hash() const { return _hash; }
    int32_t Merge(int32_t key);
    int32_t Merge(int32_t id, int32_t key);

private:
    int32_t _hash = 0;
};

// Drives a mark: `hasRemark` while the feature's state number differs from the one last seen under `_key`.
class RemarkStateDataTranslator : public binding::DataTranslator,
                                  public app::IGameEventHandler<app::RemarkStateChangedGameEventData> {
public:
    std::string _key;
    binding::PropertyDelegate _stateProperty;

    bool hasRemark() const { return hasData() && _currentState != _remarkState; }
    // The player has seen the thing: stores the current state as last seen.
    void UpdateRemarkState();
    void HandleEvent(const app::RemarkStateChangedGameEventData& eventData) override;

    static void Describe(engine::TypeBuilder<RemarkStateDataTranslator>& type);

protected:
    bool hasDefaultState() const override { return true; }
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;
    void HandleEnable() override;
    void HandleDisable() override;

private:
    int32_t _currentState = 0;
    int32_t _remarkState = 0;
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::meta
