/*
 * Fills the engine's shared type registry with the enums and classes of this module, each under a
 * full string name. One call to RegisterTypes does it in sequence: three enums with the names of
 * their values, then a long list of classes through the local Add helper, then the content checks
 * and rider types that other functions supply. The strings are independent of the C++ identifiers,
 * so renaming a class leaves its registered name as it was, and content that uses the name goes on
 * matching.
 */
#include "vehicles/register_types.h"

#include "engine/core/type_builder.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/body/animation_random_integer.h"
#include "vehicles/body/attraction.h"
#include "vehicles/body/moto.h"
#include "vehicles/body/moto_rider.h"
#include "vehicles/bones/sync_points.h"
#include "vehicles/constructor/vehicle_constructor_components.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_records.h"
#include "vehicles/data/vehicle_stat_settings.h"
#include "vehicles/fitters/fitters.h"
#include "vehicles/physics/moto_chain.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/physics/moto_forks.h"
#include "vehicles/physics/moto_wheel.h"
#include "vehicles/riders/register_rider_types.h"
#include "vehicles/riders/rider_content_check.h"
#include "vehicles/spawn/vehicle_physics_root.h"
#include "vehicles/vehicles_content_check.h"
#include "vehicles/view/engine_audio.h"
#include "vehicles/view/moto_exhaust.h"
#include "vehicles/view/moto_skin.h"
#include "vehicles/view/vehicle_part_render_view.h"
#include "vehicles/view/vehicle_sound_manager.h"

namespace mv8k::vehicles {

namespace {
// Goes in as the module argument of the enums and classes below. The prefix inside Add is a
// separate literal with the same text, so a change to one has to be made in the other by hand.
constexpr const char* module = "MV8K.Vehicles";

// Completes the short name, so Add<Moto>("Moto") registers "MV8K.Vehicles.Moto". The compiler does
// not compare the type with the string: a copied line with only one half edited still builds, and
// puts a type under the wrong name.
template <class T>
void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Vehicles.") + name, module);
}
}  // namespace

// A new class needs its header included above and one line in this list.
void RegisterTypes() {
    auto& types = engine::Types();
    // AddEnum gives back something that can be called with a name and a value, again and again,
    // which is why the parentheses chain. Each pair names one value, and a value left out of the
    // chain gets no name here.
    types.AddEnum<VehicleItemModelType>("MV8K.Vehicles.VehicleItemModelType", module)(
        "None", VehicleItemModelType::None)("Visual", VehicleItemModelType::Visual)(
        "Point", VehicleItemModelType::Point)("Physics", VehicleItemModelType::Physics);
    // Enums do not go through the Add helper, so their full name and module are written out.
    types.AddEnum<VehicleWheelAxis>("MV8K.Vehicles.VehicleWheelAxis", module)("None", VehicleWheelAxis::None)(
        "Front", VehicleWheelAxis::Front)("Rear", VehicleWheelAxis::Rear);
    // XYZ is one value with a name of its own; it is not put together from the X, Y and Z entries.
    types.AddEnum<SyncPointAxis>("MV8K.Vehicles.SyncPointAxis", module)("None", SyncPointAxis::None)(
        "X", SyncPointAxis::X)("Y", SyncPointAxis::Y)("Z", SyncPointAxis::Z)("XYZ", SyncPointAxis::XYZ);

    Add<StatProgressionData>("StatProgressionData");
    Add<VehicleStatPreset>("VehicleStatPreset");
    Add<VehicleStatSettings>("VehicleStatSettings");
    Add<RiderRecord>("RiderRecord");
    Add<VehiclePartTypeInfo>("VehiclePartTypeInfo");
    Add<VehicleStatInfo>("VehicleStatInfo");
    Add<VehicleInfo>("VehicleInfo");
    Add<VehiclePartInfo>("VehiclePartInfo");
    Add<VehiclePartTypeMap>("VehiclePartTypeMap");
    Add<VehicleStatMap>("VehicleStatMap");
    Add<VehicleConstructorInfo>("VehicleConstructorInfo");
    Add<CharacterInfo>("CharacterInfo");
    Add<CharacterPartInfo>("CharacterPartInfo");
    Add<CharacterPartType>("CharacterPartType");
    Add<CharacterSuitInfo>("CharacterSuitInfo");
    Add<CharacterSuitStyleInfo>("CharacterSuitStyleInfo");
    Add<ObjectRefInfo>("ObjectRefInfo");

    Add<SyncPointTarget>("SyncPointTarget");
    Add<SyncPointSource>("SyncPointSource");
    Add<SyncPointUpdater>("SyncPointUpdater");
    Add<VehicleItemModel>("VehicleItemModel");
    Add<VehiclePartReference>("VehiclePartReference");
    Add<VehicleWheelModel>("VehicleWheelModel");
    Add<VehicleVisualRoot>("VehicleVisualRoot");
    Add<VehicleImportSource>("VehicleImportSource");
    Add<VehiclePartTemplatesContainer>("VehiclePartTemplatesContainer");
    Add<VehicleConstructorComponent>("VehicleConstructorComponent");
    Add<VehicleConstructorComponentJoint>("VehicleConstructorComponentJoint");
    Add<VehicleConstructorComponentSimple>("VehicleConstructorComponentSimple");
    Add<VehicleConstructorComponentLookAt>("VehicleConstructorComponentLookAt");
    Add<VehicleConstructorComponentScaleTo>("VehicleConstructorComponentScaleTo");
    Add<LookAt>("LookAt");
    Add<MoveTo>("MoveTo");
    Add<RotateTo>("RotateTo");
    Add<ScaleTo>("ScaleTo");
    Add<VehiclePhysicsRoot>("VehiclePhysicsRoot");
    Add<VehiclePhysicsController>("VehiclePhysicsController");

    Add<MotoDynamic>("MotoDynamic");
    Add<MotoWheel>("MotoWheel");
    Add<MotoChain>("MotoChain");
    Add<MotoFrontFork>("MotoFrontFork");
    Add<MotoRearFork>("MotoRearFork");
    Add<MotoAmort>("MotoAmort");
    Add<Moto>("Moto");
    Add<MotoRider>("MotoRider");
    Add<Attraction>("Attraction");
    Add<MotoPoints>("MotoPoints");
    Add<ValueData>("ValueData");
    Add<AnimationRandomInteger>("AnimationRandomInteger");
    Add<MotoSkin>("MotoSkin");
    Add<MotoExhaust>("MotoExhaust");
    Add<EngineAudio>("EngineAudio");
    Add<SoundHit>("SoundHit");
    Add<VehicleSoundManager>("VehicleSoundManager");
    Add<VehiclePartRenderSettings>("VehiclePartRenderSettings");
    Add<VehiclePartRenderView>("VehiclePartRenderView");
    Add<VehiclesFeature>("VehiclesFeature");
    AddContentChecks();
    // Runs before the rider content checks are added, so whatever it registers is already in place
    // by then.
    RegisterRiderTypes();
    AddRiderContentChecks();
}

}  // namespace mv8k::vehicles
