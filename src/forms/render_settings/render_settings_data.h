#pragma once

#include <memory>

#include "binding/delegates/binding_record.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/render/render_settings.h"

namespace mv8k::forms {

// One complete set of render settings. A new one holds the types' plain defaults: fog off, zero numbers, no
// sky, sun or cube map.
struct RenderSettingsData : engine::RenderSettings {
    RenderSettingsData();
    static void Describe(engine::TypeBuilder<RenderSettingsData>& type);
};

// The two settings a simple stage sets.
struct BaseRenderSettingsData : binding::BindingRecord {
    engine::Color ambientColor{0.5f, 0.5f, 0.5f, 1};
    engine::Handle<engine::Texture> reflectionCubemap;
    static void Describe(engine::TypeBuilder<BaseRenderSettingsData>& type);
};

namespace SceneRenderSettingsUtils {
void FillFromScene(RenderSettingsData& data);
void ApplyToCurrentScene(const RenderSettingsData& data);
}  // namespace SceneRenderSettingsUtils

namespace RenderSettingsUtils {
// Flat ambient of the base's colour and its cube map as the custom reflection; the rest stays.
void FillFromBaseSettings(RenderSettingsData& data, const BaseRenderSettingsData& base);
}  // namespace RenderSettingsUtils

// Swaps the settings for one render: apply, render, Dispose restores what was there (once).
class RenderSettingsTempRequest {
public:
    RenderSettingsTempRequest() = default;
    RenderSettingsTempRequest(RenderSettingsTempRequest&& other) noexcept
        : _beforeSettings(std::move(other._beforeSettings)) {}
    RenderSettingsTempRequest& operator=(RenderSettingsTempRequest&& other) noexcept;
    ~RenderSettingsTempRequest() { Dispose(); }

    static RenderSettingsTempRequest ApplyCurrentSettings(const RenderSettingsData& data);
    void Dispose();

private:
    std::shared_ptr<RenderSettingsData> _beforeSettings;
};

}  // namespace mv8k::forms
