/*
 * Keeps the cached activity of scene objects in step with the tree and turns its changes into
 * behaviour hooks. Refresh walks down a tree, and Sync compares what each behaviour should be with
 * the flags that tell which hooks already ran, so a repeat without a change calls nothing. Enable
 * puts a behaviour into _enabled and, until it has started, into _pendingStart; the step and
 * update passes first empty the pending starts and then walk _enabled. Hooks may re-enter all of
 * this, so places leave _enabled only when no pass is under way.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

namespace {

// After a caught fault the caller goes on as if the hook had returned, and flags set before the
// call stay set: a behaviour whose OnStart throws counts as started and is not started again.
template <class F>
void Guarded(const char* hook, SceneBehaviour& behaviour, F&& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        Log::Fault(hook, fault, &behaviour);
    }
}

// A root has no parent to switch it off, so it counts as standing under an active one.
bool ParentActive(const SceneObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? parent->sceneObject().activeInHierarchy() : true;
}
}  // namespace

SceneGraph::Batch::Batch() {
    ++Instance()._batchDepth;
}

SceneGraph::Batch::~Batch() {
    SceneGraph& graph = Instance();
    // With two nested batches the inner one brings the depth from 2 to 1 and leaves the work to
    // the outer one. At 0, the Refresh calls below run at once instead of queueing again.
    if (--graph._batchDepth > 0) return;
    // Taken out first, because a hook run below may open a batch of its own and fill _batched
    // anew. An object queued twice is refreshed twice, but the second time finds its flags up to
    // date.
    auto batched = std::move(graph._batched);
    graph._batched.clear();
    for (auto& handle : batched)
        if (auto* object = handle.TryGet()) graph.Refresh(*object);
}

void SceneGraph::Refresh(SceneObject& root) {
    if (_batchDepth > 0) {
        _batched.emplace_back(&root);
        return;
    }
    RefreshNode(root, ParentActive(root));
}

void SceneGraph::RefreshNode(SceneObject& object, bool parentActive) {
    const Handle<SceneObject> alive(&object);
    // The object's own flag counts only under an active parent: with _activeSelf true and
    // parentActive false the result is false, and the children get that false in turn.
    const bool active = parentActive && object._activeSelf && !object.isDestroying();
    if (active != object._activeInHierarchy) SceneChanges::StructureChanged();
    // Written before the components are synced, since Sync reads it through activeInHierarchy().
    object._activeInHierarchy = active;
    // Hooks may add or destroy components and children: walk copies, and stop when the object goes.
    std::vector<Handle<Component>> components(object._components.begin(), object._components.end());
    for (auto& handle : components) {
        if (!alive) return;
        if (Component* component = handle.TryGet())
            if (auto* behaviour = component->As<SceneBehaviour>()) Sync(*behaviour);
    }
    if (!alive) return;
    std::vector<Handle<SceneObject>> children;
    for (Transform* child : object.transform().children()) children.emplace_back(&child->sceneObject());
    for (auto& child : children) {
        if (!alive) return;
        // Reads the field, not the local `active`: a hook above may have switched this object on
        // or off meanwhile.
        if (auto* live = child.TryGet()) RefreshNode(*live, object._activeInHierarchy);
    }
}

void SceneGraph::Sync(SceneBehaviour& behaviour) {
    if (_batchDepth > 0) {
        // Queues the whole object; its refresh at the end of the batch syncs this behaviour again.
        _batched.emplace_back(&behaviour.sceneObject());
        return;
    }
    const Handle<SceneBehaviour> alive(&behaviour);
    const bool active = behaviour.sceneObject().activeInHierarchy() && !behaviour.isDestroying();
    // Creation depends on the object's activity alone, so a disabled behaviour on an active object
    // still gets OnCreated. The flag is set before the call so that a Sync from inside the hook
    // does not run it twice.
    if (active && !behaviour._created) {
        behaviour._created = true;
        Guarded("OnCreated", behaviour, [&] { behaviour.OnCreated(); });
        if (!alive) return;
    }
    if (!active) RoutineScheduler::Instance().StopAll(behaviour);
    // Worked out after OnCreated, which may have disabled the behaviour or deactivated its object.
    const bool wanted = behaviour.isActiveAndEnabled() && !behaviour.isDestroying();
    if (wanted && !behaviour._enabledCalled)
        Enable(behaviour);
    else if (!wanted && behaviour._enabledCalled)
        Disable(behaviour);
}

void SceneGraph::Enable(SceneBehaviour& behaviour) {
    behaviour._enabledCalled = true;
    // One that was disabled during this pass still has its place.
    if (!behaviour._listed) {
        _enabled.push_back({Handle<SceneBehaviour>(&behaviour)});
        // A new place starts with no idle hooks, so this adds one to all four counts. Hooks that
        // the behaviour marked idle in an earlier listing are called once more before the new
        // place is marked.
        CountAwake(0, 1);
        _awakePlacesStale = true;
    }
    behaviour._listed = true;
    // One disabled before its start and enabled again can be queued twice; RunStarts skips the
    // second entry by _started.
    if (!behaviour._started) _pendingStart.emplace_back(&behaviour);
    Guarded("OnEnabled", behaviour, [&] { behaviour.OnEnabled(); });
}

void SceneGraph::Disable(SceneBehaviour& behaviour) {
    // Cleared first: passes under way skip the behaviour by this flag, and a Sync from inside
    // OnDisabled does not disable it again.
    behaviour._enabledCalled = false;
    // While a pass walks the list, its place stays (the pass skips it) until the pass ends.
    if (_passes > 0) {
        _unlistPending = true;
    } else {
        const Handle<SceneBehaviour> handle(&behaviour);
        std::erase_if(_enabled, [&](const Listed& listed) {
            if (listed.behaviour != handle) return false;
            // Takes back only what the place still counted for: with idleHooks 2 (update), the
            // counts of the other three hooks drop by one.
            CountAwake(listed.idleHooks, -1);
            return true;
        });
        _awakePlacesStale = true;
        behaviour._listed = false;
    }
    // Routines end with their object's activity; a behaviour that is only disabled keeps them.
    if (!behaviour.sceneObject().activeInHierarchy()) RoutineScheduler::Instance().StopAll(behaviour);
    Guarded("OnDisabled", behaviour, [&] { behaviour.OnDisabled(); });
}

// Unlike Refresh, this takes effect even inside a batch and never creates or enables. The object
// is marked inactive before its behaviours are disabled, so Disable also ends their routines.
void SceneGraph::Deactivate(SceneObject& root) {
    if (root._activeInHierarchy) SceneChanges::StructureChanged();
    root._activeInHierarchy = false;
    for (Component* component : std::vector<Component*>(root._components))
        if (auto* behaviour = component->As<SceneBehaviour>(); behaviour && behaviour->_enabledCalled)
            Disable(*behaviour);
    for (Transform* child :
         std::vector<Transform*>(root.transform().children().begin(), root.transform().children().end()))
        Deactivate(child->sceneObject());
}

void SceneGraph::Retire(SceneBehaviour& behaviour) {
    if (behaviour._enabledCalled) Disable(behaviour);
    RoutineScheduler::Instance().StopAll(behaviour);
    // A behaviour that never stood on an active object had no OnCreated, and so gets no
    // OnDestroyed either.
    if (behaviour._created) Guarded("OnDestroyed", behaviour, [&] { behaviour.OnDestroyed(); });
    const Handle<SceneBehaviour> handle(&behaviour);
    std::erase(_pendingStart, handle);
}

void SceneGraph::RunStarts() {
    // Repeats because an OnStart may enable further behaviours, which then start in this same
    // call. One disabled before its turn is dropped here, and Enable queues it again later.
    while (!_pendingStart.empty()) {
        auto pending = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& handle : pending) {
            SceneBehaviour* behaviour = handle.TryGet();
            if (!behaviour || behaviour->_started || !behaviour->_enabledCalled) continue;
            behaviour->_started = true;
            Guarded("OnStart", *behaviour, [&] { behaviour->OnStart(); });
        }
    }
}

template <class F>
void SceneGraph::ForEachEnabled(const char* hook, uint8_t idleHook, F&& call) {
    // The behaviours enabled when the pass begins, in place: those enabled during it are appended and wait
    // for the next pass, those disabled or destroyed during it keep their place and are skipped. A nested
    // pass (a hook that steps the engine) walks the same list.
    struct Pass {
        SceneGraph& graph;
        explicit Pass(SceneGraph& g) : graph(g) { ++graph._passes; }
        ~Pass() {
            if (--graph._passes == 0 && graph._unlistPending) graph.Unlist();
        }
    } pass(*this);
    // The hook's bit gives its slot: updateHook is 2, so slot 1. For 0 the result is 8, past the
    // four slots, so the slot is used only where idleHook is not 0.
    const auto slot = static_cast<std::size_t>(std::countr_zero(idleHook));
    if (idleHook != 0 && _awake[slot] == 0) return;
    const std::size_t count = _enabled.size();
    auto visit = [&](std::size_t i) {
        if (_enabled[i].idleHooks & idleHook) return;
        SceneBehaviour* behaviour = _enabled[i].behaviour.TryGet();
        if (!behaviour || !behaviour->_enabledCalled || !behaviour->_started) return;
        Guarded(hook, *behaviour, [&] { call(*behaviour); });
        // The list may have grown during the call; the place stays.
        if (_enabled[i].behaviour.isAlive() && (behaviour->_idleHooks & idleHook & ~_enabled[i].idleHooks)) {
            _enabled[i].idleHooks |= idleHook;
            --_awake[slot];
            _awakePlacesStale = true;
        }
    };
    // A nested pass walks the whole list: the outer pass still reads its own list of places. Places only ever
    // become idle and none leaves the list while a pass runs, so that list holds every place that the walk calls.
    if (idleHook == 0 || _passes > 1) {
        for (std::size_t i = 0; i < count; ++i) visit(i);
        return;
    }
    if (_awakePlacesStale) ListAwakePlaces();
    // Stays unchanged during the walk: changes only set the stale flag, and only an outermost pass
    // lists the places again.
    const std::vector<uint32_t>& places = _awakePlaces[slot];
    for (const uint32_t i : places)
        if (i < count) visit(i);
}

void SceneGraph::ListAwakePlaces() {
    static_assert(SceneBehaviour::endOfFrameHook == 1u << (frameHooks - 1), "one list for each frame hook");
    _awakePlacesStale = false;
    for (auto& places : _awakePlaces) places.clear();
    // With three places whose idle hooks are 0, 2 and 15, the update list becomes {0} and the late
    // update list {0, 1}.
    for (std::size_t i = 0; i < _enabled.size(); ++i)
        for (std::size_t bit = 0; bit < frameHooks; ++bit)
            if (!(_enabled[i].idleHooks & (1u << bit))) _awakePlaces[bit].push_back(static_cast<uint32_t>(i));
}

void SceneGraph::Unlist() {
    _unlistPending = false;
    std::erase_if(_enabled, [this](const Listed& listed) {
        SceneBehaviour* behaviour = listed.behaviour.TryGet();
        // One disabled and enabled again during the pass keeps its place and its order in the
        // list.
        if (behaviour && behaviour->_enabledCalled) return false;
        if (behaviour) behaviour->_listed = false;
        CountAwake(listed.idleHooks, -1);
        return true;
    });
    // Erasing shifts the indices of the places behind, so the lists of indices no longer fit.
    _awakePlacesStale = true;
}

void SceneGraph::CountAwake(uint8_t idleHooks, int delta) {
    for (std::size_t bit = 0; bit < frameHooks; ++bit)
        if (!(idleHooks & (1u << bit))) _awake[bit] += delta;
}

void SceneGraph::FixedStep() {
    // Before the pass, so that behaviours started here already get this step.
    RunStarts();
    ForEachEnabled("OnFixedStep", SceneBehaviour::fixedStepHook,
                   [](SceneBehaviour& behaviour) { behaviour.OnFixedStep(); });
}

void SceneGraph::Update() {
    RunStarts();
    ForEachEnabled("OnUpdate", SceneBehaviour::updateHook, [](SceneBehaviour& behaviour) { behaviour.OnUpdate(); });
}

// Runs no starts: a behaviour first enabled during Update is in the list by now, but is skipped as
// not started until the next FixedStep or Update.
void SceneGraph::LateUpdate() {
    ForEachEnabled("OnLateUpdate", SceneBehaviour::lateUpdateHook,
                   [](SceneBehaviour& behaviour) { behaviour.OnLateUpdate(); });
}

void SceneGraph::EndOfFrame() {
    ForEachEnabled("OnEndOfFrame", SceneBehaviour::endOfFrameHook,
                   [](SceneBehaviour& behaviour) { behaviour.OnEndOfFrame(); });
}

// Passes 0 as the idle hook, so the pass reaches behaviours that leave all their frame hooks idle.
void SceneGraph::ApplicationPause(bool paused) {
    ForEachEnabled("OnApplicationPause", 0,
                   [paused](SceneBehaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void SceneGraph::ApplicationQuit() {
    ForEachEnabled("OnApplicationQuit", 0, [](SceneBehaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}  // namespace mv8k::engine
