#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mv8k::engine {

// A component with behaviour: the engine calls its hooks while it is enabled on an active scene object.
// Created and enabled run inside the call that adds, clones or activates it, once the whole tree stands;
// under an inactive parent they wait for its activation. Start runs before its first update.
template <class T>
class TypeBuilder;

class SceneBehaviour : public Component {
public:
    static void Describe(TypeBuilder<SceneBehaviour>& type);

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const override;

    // Each hook of the engine, caught and logged: a fault in one behaviour never stops the frame.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    // The hooks of each step and frame that a class leaves as they are mark themselves idle when they run,
    // and the scene graph calls them no more; an override never calls the hook that it overrides.
    virtual void OnFixedStep() { _idleHooks |= fixedStepHook; }
    virtual void OnUpdate() { _idleHooks |= updateHook; }
    virtual void OnLateUpdate() { _idleHooks |= lateUpdateHook; }
    // After the frame is drawn, before the routines that wait for the end of the frame.
    virtual void OnEndOfFrame() { _idleHooks |= endOfFrameHook; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Routines run while the object is active; deactivating it or destroying the behaviour ends them.
    // Starting one on an inactive object is refused with an error and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    // Under a name, so that StopRoutines(name) ends it with all others of that name.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    // Routines of this behaviour only; a stop from inside takes effect when the routine next waits.
    void StopRoutine(const RoutineHandle& routine);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    bool isCreated() const { return _created; }
    bool isStarted() const { return _started; }

protected:
    SceneBehaviour() = default;
    void OnDestroyObject() override;

private:
    friend class SceneObject;
    friend class SceneGraph;

    enum FrameHook : uint8_t { fixedStepHook = 1, updateHook = 2, lateUpdateHook = 4, endOfFrameHook = 8 };

    uint8_t _idleHooks = 0;  // frame hooks whose default ran
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnabled ran and OnDisabled has not
    bool _listed = false;         // has a place in the scene graph's list of enabled behaviours
};

}  // namespace mv8k::engine
