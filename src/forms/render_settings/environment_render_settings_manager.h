#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "engine/core/event.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/render_settings/render_settings_data.h"

namespace mv8k::forms {

// A stack of render-settings layers over the scene's own settings (layer 0 at depth 0): the deepest layer
// is in force, the earliest added among equal depths.
class EnvironmentRenderSettingsManager : public app::AppComponent {
public:
    struct SettingsLayerData {
        int32_t id = 0;
        int32_t depth = 0;
        std::shared_ptr<RenderSettingsData> settingsData;
    };

    int32_t AddSettings(std::shared_ptr<RenderSettingsData> data, int32_t depth);
    bool RemoveSettings(int32_t id);
    // Reads the scene's own settings again, applying nothing.
    void LoadCurrentSceneSettings();
    void ApplyActiveSettings(std::shared_ptr<RenderSettingsData> data);

    const std::shared_ptr<RenderSettingsData>& sceneSettings() const { return _sceneSettings; }

    static void Describe(engine::TypeBuilder<EnvironmentRenderSettingsManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _sceneChanged = {}; }

private:
    std::shared_ptr<RenderSettingsData> GetActiveSettings() const;
    void UpdateCurrentSceneSettings();
    void OnActiveSceneChanged();

    int32_t _layerIdCounter = 0;
    std::vector<SettingsLayerData> _layers;
    std::shared_ptr<RenderSettingsData> _sceneSettings;
    std::shared_ptr<RenderSettingsData> _activeSettings;
    engine::Subscription _sceneChanged;
};

// Adds the render-settings layers.
class EnvironmentFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<EnvironmentFeature>& type);

protected:
    void OnConstruct() override;
};

// A stage's flat ambient and reflection as a layer of `_depth`, while loaded.
class SimpleRenderSettingsComponent : public engine::SceneBehaviour {
public:
    void LoadSettings();
    void UnloadSettings();
    bool isLoaded() const { return _isLoaded; }
    int32_t loadedId() const { return _loadedId; }

    static void Describe(engine::TypeBuilder<SimpleRenderSettingsComponent>& type);

protected:
    void OnEnabled() override {
        if (_autoLoad) LoadSettings();
    }
    void OnDisabled() override {
        if (_autoLoad) UnloadSettings();
    }

private:
    int32_t _depth = 1;
    bool _autoLoad = false;
    engine::Color _ambientColor{0.5f, 0.5f, 0.5f, 1};
    engine::Handle<engine::Texture> _reflectionCubemap;
    std::shared_ptr<RenderSettingsData> _settingsData = std::make_shared<RenderSettingsData>();
    bool _isLoaded = false;
    int32_t _loadedId = -1;
};

}  // namespace mv8k::forms
