#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"
#include "race/input/race_input.h"

namespace mv8k::vehicles {
class MotoDynamic;
}

namespace mv8k::race {

// Builds a bike from a fixed list of part templates, with the visual and the physics half each on or off.
class TestVehicleConstructor : public engine::SceneBehaviour {
public:
    bool _visual = true;
    bool _physics = true;
    std::vector<std::string> _parts;  // part template paths

    engine::SceneObject* visualRoot() const { return _visualRoot.TryGet(); }
    engine::SceneObject* physicsRoot() const { return _physicsRoot.TryGet(); }
    void RecreateVehicle();
    // Destroys what it built.
    void Clear();

    static void Describe(engine::TypeBuilder<TestVehicleConstructor>& type);

private:
    engine::Handle<engine::SceneObject> _visualRoot;
    engine::Handle<engine::SceneObject> _physicsRoot;
};

// Initialises the first physics bike below it, for a bike placed in a scene by hand.
class TestVehicleInitializer : public engine::SceneBehaviour {
public:
    engine::Handle<engine::SceneObject> physicalRoot;  // informative only
    engine::Handle<engine::SceneObject> visualRoot;

    void OnStart() override;
    static void Describe(engine::TypeBuilder<TestVehicleInitializer>& type);
};

// Rides the bike below it with the arrow keys and space, as the race maps them; P pauses and resumes time.
class TestVehicleInput : public engine::SceneBehaviour {
public:
    engine::Handle<vehicles::MotoDynamic> motoDynamic;  // the bike below it when not set

    bool hasPause() const { return _hasPause; }
    void SetPause(bool value);

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(engine::TypeBuilder<TestVehicleInput>& type);

private:
    RaceInputContainer _inputContainer;  // the keyboard of this frame
    bool _hasPause = false;
};

// Keeps the main camera at its starting offset from the drawn bike below it, at once or smoothed.
class TestVehicleCamera : public engine::SceneBehaviour {
public:
    static constexpr float smoothing = 10;  // share of the way per second

    engine::Handle<engine::SceneObject> _target;  // the drawn bike below it when not set
    bool _smooth = false;

    void OnStart() override;
    static void Describe(engine::TypeBuilder<TestVehicleCamera>& type);

private:
    engine::SceneObject* Target();
    engine::Routine C_Follow();
};

// Follows the drawn bike below it with the race's own camera, as a run would.
class TestRaceCamera : public engine::SceneBehaviour {
public:
    void OnStart() override;
    static void Describe(engine::TypeBuilder<TestRaceCamera>& type);
};

}  // namespace mv8k::race
