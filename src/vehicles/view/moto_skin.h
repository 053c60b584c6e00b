#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/vehicle_contracts.h"

namespace mv8k::vehicles {

// A display bike dressed from bike data: each part's pieces are grafted onto the same-named "@" anchors of
// the vehicle's own template.
class MotoSkin : public engine::SceneBehaviour, public IVehicleSkin {
public:
    static constexpr const char* EDITOR_OBJECT_TAG = "editor";

    engine::SceneObject& skinObject() override { return sceneObject(); }
    engine::Transform& skinTransform() override { return transform(); }
    void SetData(std::shared_ptr<VehicleData> data) override;
    void Rebuild();
    void Clear();
    const std::vector<engine::Handle<engine::SceneObject>>& currentPartViews() const { return _currentPartViews; }

    void OnStart() override;
    static void Describe(engine::TypeBuilder<MotoSkin>& type);

private:
    void CreateViews(const VehiclePartInfo& part);
    void Combine(engine::Transform& piece, engine::Transform* parent);

    std::shared_ptr<VehicleData> _vehicleData;
    std::vector<engine::Handle<engine::SceneObject>> _currentPartViews;
};

}  // namespace mv8k::vehicles
