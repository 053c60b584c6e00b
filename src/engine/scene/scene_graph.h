#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/process_wide.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {

class SceneObject;

// Runs the hooks of behaviours: activation passes, start, the per-frame and per-step calls, pause and quit.
// Each hook is caught and logged, so a faulty behaviour never stops the frame.
class SceneGraph : public ProcessWide<SceneGraph> {
public:
    // While one lives, created and enabled hooks wait; the outermost one runs them for the trees it touched.
    // Cloning and content loading build whole trees under one, so hooks see the finished tree.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    void FixedStep();
    void Update();
    void LateUpdate();
    void EndOfFrame();
    void ApplicationPause(bool paused);
    void ApplicationQuit();

private:
    friend class SceneObject;
    friend class SceneBehaviour;

    // Brings activeInHierarchy of the tree up to date and runs the hooks that the change calls for.
    void Refresh(SceneObject& root);
    void RefreshNode(SceneObject& object, bool parentActive);
    // Brings one behaviour in line with its object and its enabled flag.
    void Sync(SceneBehaviour& behaviour);
    // Before a tree is destroyed: every behaviour in it is disabled, every object inactive.
    void Deactivate(SceneObject& root);
    // A behaviour that is destroyed: disabled if it was enabled, then its destroyed hook.
    void Retire(SceneBehaviour& behaviour);

    void Enable(SceneBehaviour& behaviour);
    void Disable(SceneBehaviour& behaviour);
    void RunStarts();
    // `idleHook` is the frame hook that the pass calls, whose idle behaviours it skips; 0 for other hooks.
    template <class F>
    void ForEachEnabled(const char* hook, uint8_t idleHook, F&& call);
    // Drops the places of behaviours that were disabled or destroyed while passes walked the list.
    void Unlist();
    // Adds `delta` to the count of each frame hook that the place does not leave idle.
    void CountAwake(uint8_t idleHooks, int delta);
    // Lists again, for each frame hook, the places that it does not leave idle.
    void ListAwakePlaces();

    // A place in the list of enabled behaviours, with the frame hooks that the behaviour leaves idle: a pass
    // skips those without reaching the behaviour.
    struct Listed {
        Handle<SceneBehaviour> behaviour;
        uint8_t idleHooks = 0;
    };
    std::vector<Listed> _enabled;                 // may hold places of disabled ones while passes run
    static constexpr std::size_t frameHooks = 4;  // the bits of SceneBehaviour's frame hooks
    // For each frame hook (by its bit), the places of _enabled that it is not idle for: a pass with none has
    // nothing to call and does not walk the list.
    std::array<int, frameHooks> _awake{};
    // For each frame hook (by its bit), the indices of those places in list order, so that an outermost pass visits
    // only them; listed again before a pass after the list or a place's idle hooks changed.
    std::array<std::vector<uint32_t>, frameHooks> _awakePlaces;
    bool _awakePlacesStale = true;
    std::vector<Handle<SceneBehaviour>> _pendingStart;
    std::vector<Handle<SceneObject>> _batched;
    int _batchDepth = 0;
    int _passes = 0;  // passes over _enabled under way
    bool _unlistPending = false;
};

}  // namespace mv8k::engine
