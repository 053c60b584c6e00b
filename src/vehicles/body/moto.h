#pragma once

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::vehicles {

// The bike's root behaviour: whether the bike was taken apart, the rider's voice for the jump grunt, and
// the strip-down of a bike that becomes a puppet.
class Moto : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> _root;

    bool isDead() const { return _died; }
    // The rider's voice: a behaviour that answers the message "Grunt". Set by the race with the rider.
    engine::Handle<engine::SceneBehaviour> characterAudio() const { return _characterAudio; }
    void SetCharacterAudio(engine::Handle<engine::SceneBehaviour> audio) { _characterAudio = std::move(audio); }

    void CharacterGrunt();
    void OnCreated() override;
    void OnDie() { _died = true; }
    void OnGhost();

    static void Describe(engine::TypeBuilder<Moto>& type);

private:
    engine::Handle<engine::SceneBehaviour> _characterAudio;
    bool _died = false;
};

}  // namespace mv8k::vehicles
