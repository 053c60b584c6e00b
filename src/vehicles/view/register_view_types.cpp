/*
 * Hands the types of the vehicles' view layer to the registration helper, each next to the string
 * it is registered under; nothing here collects types by itself, so a new one needs its own line.
 */
#include "vehicles/register_feature_types.h"
#include "vehicles/view/engine_audio.h"
#include "vehicles/view/moto_exhaust.h"
#include "vehicles/view/moto_skin.h"
#include "vehicles/view/vehicle_part_render_view.h"
#include "vehicles/view/vehicle_sound_manager.h"

namespace mv8k::vehicles {

void RegisterViewTypes() {
    using namespace registration;
    Add<MotoSkin>("MotoSkin");
    Add<MotoExhaust>("MotoExhaust");
    Add<EngineAudio>("EngineAudio");
    Add<SoundHit>("SoundHit");
    Add<VehicleSoundManager>("VehicleSoundManager");
    Add<VehiclePartRenderSettings>("VehiclePartRenderSettings");
    Add<VehiclePartRenderView>("VehiclePartRenderView");
    Add<VehiclesFeature>("VehiclesFeature");
}

}  // namespace mv8k::vehicles
