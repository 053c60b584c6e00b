/*
 * Takes the engine back to a fresh start by running the static resets of its systems in a fixed
 * order: assets and the scene first, the content records last. A system that keeps state from one
 * boot to the next needs its reset in this list, below ResetScene if objects still reach it while
 * they are being destroyed.
 */
#include "engine/reset.h"

#include "engine/anim/animation_system.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/scene/engine_loop.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/debug_panel.h"
#include "engine/ui/text/font.h"

namespace mv8k::engine {

void ResetEngine() {
    Assets::Reset();
    ResetScene();
    PhysicsWorld::Reset();  // after the objects, which leave it as they go
    AnimationSystem::Reset();
    AudioSystem::Reset();
    CanvasUpdateRegistry::Reset();
    CanvasRenderer::Reset();
    DebugPanel::Reset();
    Font::Reset();
    RenderPipeline::Reset();
    RenderSettings::Reset();
    Input::Reset();
    HttpClient::Reset();
    ContentFiles::Reset();
    ContentErrors::Reset();
    ContentCheck::Reset();
}

}  // namespace mv8k::engine
