/*
 * Copies render settings between the engine's current set and stored ones, and swaps them for a
 * limited time. Filling and applying both go through the one object that
 * engine::RenderSettings::current() returns, so whoever applies last is in force. A temporary
 * request saves the current values in a pooled object, applies its own, and on Dispose writes the
 * saved ones back and returns the object to the pool.
 */
#include "forms/render_settings/render_settings_data.h"

#include "engine/core/type_builder.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "foundation/pools/object_pool.h"

namespace mv8k::forms {

namespace {

foundation::ObjectPool<RenderSettingsData>& Pool() {
    static foundation::ObjectPool<RenderSettingsData> pool;
    return pool;
}

}  // namespace

RenderSettingsData::RenderSettingsData() {
    const engine::Color none{0, 0, 0, 0};
    fogEndDistance = 0;
    fogMode = engine::FogMode::Linear;
    fogColor = none;
    fogDensity = 0;
    ambientMode = engine::AmbientMode::Skybox;
    ambientSkyColor = ambientEquatorColor = ambientGroundColor = ambientLight = subtractiveShadowColor = none;
    ambientIntensity = 0;
    reflectionIntensity = 0;
    reflectionBounces = 0;
    defaultReflectionMode = engine::DefaultReflectionMode::Skybox;
    defaultReflectionResolution = 0;
    haloStrength = 0;
    flareStrength = 0;
    flareFadeSpeed = 0;
}

void RenderSettingsData::Describe(engine::TypeBuilder<RenderSettingsData>& type) {
    type.Base<engine::RenderSettings>();
}

void BaseRenderSettingsData::Describe(engine::TypeBuilder<BaseRenderSettingsData>& type) {
    type.Field("ambientColor", &BaseRenderSettingsData::ambientColor)
        .Field("reflectionCubemap", &BaseRenderSettingsData::reflectionCubemap);
}

void SceneRenderSettingsUtils::FillFromScene(RenderSettingsData& data) {
    // Assigns only the engine part, because the source is the base type; every engine field is
    // overwritten, so nothing of the target's earlier values there survives.
    static_cast<engine::RenderSettings&>(data) = engine::RenderSettings::current();
}

void SceneRenderSettingsUtils::ApplyToCurrentScene(const RenderSettingsData& data) {
    engine::RenderSettings::current() = data;
}

void RenderSettingsUtils::FillFromBaseSettings(RenderSettingsData& data, const BaseRenderSettingsData& base) {
    data.ambientMode = engine::AmbientMode::Flat;
    data.ambientLight = base.ambientColor;
    data.defaultReflectionMode = engine::DefaultReflectionMode::Custom;
    data.customReflection = base.reflectionCubemap;
}

RenderSettingsTempRequest& RenderSettingsTempRequest::operator=(RenderSettingsTempRequest&& other) noexcept {
    if (this != &other) {
        Dispose();
        // The move leaves the other request empty, so its destructor restores nothing.
        _beforeSettings = std::move(other._beforeSettings);
    }
    return *this;
}

RenderSettingsTempRequest RenderSettingsTempRequest::ApplyCurrentSettings(const RenderSettingsData& data) {
    RenderSettingsTempRequest request;
    // A pooled object may still hold an earlier request's values; the fill below replaces them. It
    // must come before the apply, or the new settings would be saved as the old ones. Nested
    // requests need disposing in reverse order, each restoring what it found.
    request._beforeSettings = Pool().Get();
    SceneRenderSettingsUtils::FillFromScene(*request._beforeSettings);
    SceneRenderSettingsUtils::ApplyToCurrentScene(data);
    return request;
}

void RenderSettingsTempRequest::Dispose() {
    if (!_beforeSettings) return;
    // Taking the pointer out first makes a second Dispose return at the check above. The values
    // are written back before the release, as the pool may hand the object to another request
    // afterwards.
    auto before = std::move(_beforeSettings);
    _beforeSettings.reset();
    SceneRenderSettingsUtils::ApplyToCurrentScene(*before);
    Pool().Release(std::move(before));
}

}  // namespace mv8k::forms
