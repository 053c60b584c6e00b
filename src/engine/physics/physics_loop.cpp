/*
 * Connects the physics world to the frame loop through two callbacks, then applies the settings
 * asset.
 */
#include "engine/physics/physics_loop.h"

#include "engine/assets/assets.h"
#include "engine/assets/content_file.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/time.h"

namespace mv8k::engine {

void InstallPhysics() {
    auto& loop = EngineLoop::Instance();
    loop.SetPhysicsStep([](float dt) { PhysicsWorld::Instance().Step(dt); });
    // With steps of 0.02 s, 0.01 s of time past the last step gives 0.5. The world holds the
    // subscription, so it ends with the world.
    PhysicsWorld::Instance().SetFrameSubscription(loop.rendering.Subscribe([] {
        // How far scaled time has run past the last step, in steps.
        PhysicsWorld::Instance().Interpolate((Time::time() - Time::fixedTime()) / Time::fixedDeltaTime);
    }));
    // Without the file, every pair of layers goes on colliding.
    if (ContentFiles::Exists(std::string(PhysicsSettings::path) + ".yaml"))
        if (auto settings = Assets::Load<PhysicsSettings>(PhysicsSettings::path))
            settings->Apply(PhysicsWorld::Instance());
}

}  // namespace mv8k::engine
