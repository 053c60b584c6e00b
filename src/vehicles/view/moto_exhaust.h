#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class ParticleSystem;
}

namespace mv8k::vehicles {

class MotoDynamic;

// Puffs smoke in step with the throttle of the bike it belongs to.
class MotoExhaust : public engine::SceneBehaviour {
public:
    static constexpr const char* smokeTemplate = "vehicles/fx/ExhaustPipeSmoke";

    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    engine::ParticleSystem* emitter() const { return _emitter.TryGet(); }
    static void Describe(engine::TypeBuilder<MotoExhaust>& type);

private:
    engine::Handle<engine::ParticleSystem> _emitter;
    engine::Handle<MotoDynamic> _dynamic;
};

}  // namespace mv8k::vehicles
