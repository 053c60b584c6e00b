/*
 * Loads or builds the bike content to see that it is readable, as one check registered under the
 * name "vehicles". Check walks the folders by kind: plain files are loaded as the type their
 * folder stands for, then the template folders are built.
 */
#include "vehicles/vehicles_content_check.h"

#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/physics/physics_material.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/data/vehicle_stat_settings.h"
#include "vehicles/view/vehicle_sound_manager.h"

namespace mv8k::vehicles {

namespace {
// Templates are built rather than loaded as a single type, which is why these folders stand apart
// from those in Check.
constexpr const char* templateFolders[] = {"vehicles/parts", "vehicles/fx", "vehicles/bikes"};

void Check() {
    using namespace engine;
    // The loaded values are dropped. The folder decides the type, so a file put in the wrong
    // folder is read as the wrong kind.
    for (const auto& path : ContentFiles::List("vehicles/meshes")) Assets::Load<Mesh>(path);
    for (const auto& path : ContentFiles::List("vehicles/materials")) Assets::Load<Material>(path);
    for (const auto& path : ContentFiles::List("vehicles/physics")) Assets::Load<PhysicsMaterial>(path);
    for (const auto& path : ContentFiles::List("vehicles/bench")) Assets::Load<VehiclePartTemplatesContainer>(path);
    for (const auto& path : ContentFiles::List("vehicles/presets")) Assets::Load<VehicleStatPreset>(path);
    for (const auto& path : ContentFiles::List("vehicles/sounds")) Assets::Load<uikit::SfxScheme>(path);
    for (const char* folder : templateFolders) ContentCheck::BuildTemplatesIn(folder);
}
}  // namespace

void AddContentChecks() {
    // Each file is loaded here as what it is: the engine's record pass would take these for materials.
    engine::ContentCheck::Add("vehicles", &Check, {"vehicles"});
}

}  // namespace mv8k::vehicles
