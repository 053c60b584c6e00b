/*
 * Brings the program's layers up and down as a whole: types are registered from the engine
 * upwards, content loaders are installed, and state is reset from the highest layer downwards.
 */
#include "programs/runtime/boot.h"

#include "app/register_types.h"
#include "binding/register_types.h"
#include "engine/anim/animation_assets.h"
#include "engine/assets/scene_content.h"
#include "engine/audio/audio_assets.h"
#include "engine/physics/physics_assets.h"
#include "engine/register_types.h"
#include "engine/render/render_assets.h"
#include "engine/reset.h"
#include "entry/register_types.h"
#include "forms/register_types.h"
#include "foundation/jobs/async_job.h"
#include "foundation/register_types.h"
#include "meta/register_types.h"
#include "modes/register_types.h"
#include "race/register_types.h"
#include "server/register_types.h"
#include "uikit/register_types.h"
#include "vehicles/register_types.h"

namespace mv8k::programs {

void RegisterAllTypes() {
    // The engine comes first, since the layers above describe their types with its TypeBuilder.
    engine::RegisterTypes();
    foundation::RegisterTypes();
    app::RegisterTypes();
    server::RegisterTypes();
    binding::RegisterTypes();
    uikit::RegisterTypes();
    forms::RegisterTypes();
    vehicles::RegisterTypes();
    race::RegisterTypes();
    meta::RegisterTypes();
    modes::RegisterTypes();
    entry::RegisterTypes();
}

// Kept apart from the type registration so that it can be repeated alone after an engine reset.
void InstallContent() {
    engine::SceneContent::Install();
    engine::RenderAssets::Install();
    engine::AudioAssets::Install();
    engine::AnimationAssets::Install();
    engine::PhysicsAssets::Install();
}

void ResetAllState() {
    // Jobs that still wait, say on a reply that will never come, are pinned by their pending work and go first,
    // while the scene they use still stands.
    foundation::AsyncJob<>::DisposeLive();
    // From here down to app the calls reverse the order of RegisterAllTypes(), so a layer is reset
    // while those it builds on still have their state.
    entry::ResetState();
    modes::ResetState();
    meta::ResetState();
    race::ResetState();
    forms::ResetState();
    binding::ResetState();
    server::ResetState();
    app::ResetState();
    engine::ResetEngine();
    foundation::ResetState();
}

}  // namespace mv8k::programs
