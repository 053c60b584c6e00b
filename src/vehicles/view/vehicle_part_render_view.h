#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Camera;
class Texture;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

// How a bike of chosen part templates stands before the icon camera.
struct VehiclePartRenderSettings {
    glm::vec3 renderPositionOffset{0};
    glm::vec3 renderRotationOffset{0};    // Euler angles, degrees
    float fov = 60;                       // degrees
    std::vector<std::string> sceneParts;  // part template paths

    static void Describe(engine::TypeBuilder<VehiclePartRenderSettings>& type);
};

// What to draw for one part icon.
struct PartRenderParams {
    engine::Camera* camera = nullptr;
    glm::ivec2 textureSize{256, 256};  // pixels
    engine::Transform* vehicleRoot = nullptr;
    int32_t partId = 0;
};

// Keeps a bike built from the settings' parts before its camera.
class VehiclePartRenderView : public engine::SceneBehaviour {
public:
    engine::Camera* renderCamera() const { return _camera.TryGet(); }
    engine::Transform* renderTarget() const { return _targetRoot.TryGet(); }
    const std::shared_ptr<VehiclePartRenderSettings>& partRenderSettings() const { return _partRenderSettings; }

    void SetRenderSettings(std::shared_ptr<VehiclePartRenderSettings> settings);
    void RecreateTarget();
    void UpdateTargetPivot();
    void OnUpdate() override { UpdateTargetPivot(); }

    static void Describe(engine::TypeBuilder<VehiclePartRenderView>& type);

private:
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::Transform> _targetRoot;
    std::shared_ptr<VehiclePartRenderSettings> _partRenderSettings;
};

namespace PartRenderUtils {
// Draws the whole bike into `scene` and only the pieces of the chosen part into `mainPart`; every renderer of
// the bike is enabled afterwards.
void RenderPart(const PartRenderParams& params, engine::Texture& scene, engine::Texture& mainPart);
}  // namespace PartRenderUtils

}  // namespace mv8k::vehicles
