/*
 * Stacks render settings over the active scene's own and applies the winning layer to the engine.
 * OnConstruct makes the scene's settings the first layer; components then add theirs and remove
 * them by the id they got. Each such change picks the winner anew and applies it only if it is a
 * different object, while a change of active scene reads the scene's values again and applies the
 * winner regardless. Layers hold their data by shared pointer, so an edit to that data reaches the
 * engine only with the next apply.
 */
#include "forms/render_settings/environment_render_settings_manager.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace mv8k::forms {

int32_t EnvironmentRenderSettingsManager::AddSettings(std::shared_ptr<RenderSettingsData> data, int32_t depth) {
    const int32_t id = _layerIdCounter++;
    _layers.push_back({id, depth, std::move(data)});
    UpdateCurrentSceneSettings();
    return id;
}

bool EnvironmentRenderSettingsManager::RemoveSettings(int32_t id) {
    const auto found = std::find_if(_layers.begin(), _layers.end(), [id](const auto& layer) { return layer.id == id; });
    if (found == _layers.end()) return false;
    _layers.erase(found);
    UpdateCurrentSceneSettings();
    return true;
}

void EnvironmentRenderSettingsManager::LoadCurrentSceneSettings() {
    // Reads whatever the engine holds now, so this belongs right after a scene change: with an
    // added layer in force, that layer's values would be stored as the scene's own.
    if (_sceneSettings) SceneRenderSettingsUtils::FillFromScene(*_sceneSettings);
}

void EnvironmentRenderSettingsManager::ApplyActiveSettings(std::shared_ptr<RenderSettingsData> data) {
    _activeSettings = std::move(data);
    if (_activeSettings) SceneRenderSettingsUtils::ApplyToCurrentScene(*_activeSettings);
}

std::shared_ptr<RenderSettingsData> EnvironmentRenderSettingsManager::GetActiveSettings() const {
    const SettingsLayerData* winner = nullptr;
    for (const auto& layer : _layers)
        if (!winner || layer.depth > winner->depth) winner = &layer;
    return winner ? winner->settingsData : _sceneSettings;
}

void EnvironmentRenderSettingsManager::UpdateCurrentSceneSettings() {
    auto winner = GetActiveSettings();
    // Compares pointers, not values: settings edited in place behind the same pointer are not
    // applied again here.
    if (winner == _activeSettings) return;
    ApplyActiveSettings(std::move(winner));
}

void EnvironmentRenderSettingsManager::OnConstruct() {
    _sceneSettings = std::make_shared<RenderSettingsData>();
    _layers.push_back({_layerIdCounter++, 0, _sceneSettings});
    SceneRenderSettingsUtils::FillFromScene(*_sceneSettings);
    _sceneChanged = engine::SceneManager::Instance().activeSceneChanged.Subscribe(
        [this](engine::Scene&) { OnActiveSceneChanged(); });
}

void EnvironmentRenderSettingsManager::OnActiveSceneChanged() {
    LoadCurrentSceneSettings();
    // Skips the pointer check of UpdateCurrentSceneSettings, since the new scene brings its own
    // values even when the winning layer is the same object.
    ApplyActiveSettings(GetActiveSettings());
}

void EnvironmentRenderSettingsManager::Describe(engine::TypeBuilder<EnvironmentRenderSettingsManager>& type) {
    type.Base<app::AppComponent>();
}

void EnvironmentFeature::OnConstruct() {
    AddComponent(std::make_shared<EnvironmentRenderSettingsManager>());
}

void EnvironmentFeature::Describe(engine::TypeBuilder<EnvironmentFeature>& type) {
    type.Base<app::AssetFeature>();
}

void SimpleRenderSettingsComponent::LoadSettings() {
    if (_isLoaded) return;
    BaseRenderSettingsData base;
    base.ambientColor = _ambientColor;
    base.reflectionCubemap = _reflectionCubemap;
    RenderSettingsUtils::FillFromBaseSettings(*_settingsData, base);
    auto manager = app::AppComponentRegistry::Get<EnvironmentRenderSettingsManager>();
    // Without a manager the id is -1, which matches no layer as ids count up from 0; the component
    // still counts as loaded until UnloadSettings.
    _loadedId = manager ? manager->AddSettings(_settingsData, _depth) : -1;
    _isLoaded = true;
}

void SimpleRenderSettingsComponent::UnloadSettings() {
    if (!_isLoaded) return;
    if (auto manager = app::AppComponentRegistry::Get<EnvironmentRenderSettingsManager>())
        manager->RemoveSettings(_loadedId);
    _isLoaded = false;
    _loadedId = -1;
}

void SimpleRenderSettingsComponent::Describe(engine::TypeBuilder<SimpleRenderSettingsComponent>& type) {
    using T = SimpleRenderSettingsComponent;
    type.Base<engine::SceneBehaviour>()
        .Field("_depth", &T::_depth)
        .Field("_autoLoad", &T::_autoLoad)
        .Field("_ambientColor", &T::_ambientColor)
        .Field("_reflectionCubemap", &T::_reflectionCubemap);
}

}  // namespace mv8k::forms
