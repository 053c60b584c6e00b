/*
 * Carries the two bike sound schemes from the feature, whose described fields hold them, to a
 * component that the feature adds when it is constructed.
 */
#include "vehicles/view/vehicle_sound_manager.h"

#include "engine/core/type_builder.h"
#include "uikit/sound/sfx_scheme.h"

namespace mv8k::vehicles {

void VehicleSoundManager::Describe(engine::TypeBuilder<VehicleSoundManager>& type) {
    type.Base<app::AppComponent>()
        .Field("engineSfxScheme", &VehicleSoundManager::engineSfxScheme)
        .Field("bodySfxScheme", &VehicleSoundManager::bodySfxScheme);
}

void VehiclesFeature::OnConstruct() {
    auto manager = std::make_shared<VehicleSoundManager>();
    // The manager shares the feature's scheme objects, and gets them before AddComponent so that
    // it is complete once added.
    manager->engineSfxScheme = _engineSfxScheme;
    manager->bodySfxScheme = _bodySfxScheme;
    AddComponent(manager);
}

void VehiclesFeature::Describe(engine::TypeBuilder<VehiclesFeature>& type) {
    type.Base<app::AssetFeature>()
        .Field("_engineSfxScheme", &VehiclesFeature::_engineSfxScheme)
        .Field("_bodySfxScheme", &VehiclesFeature::_bodySfxScheme);
}

}  // namespace mv8k::vehicles
