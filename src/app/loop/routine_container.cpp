/*
 * Runs routines for an owner and keeps one entry for each. StartNew wraps the given routine in
 * C_Routine, which waits for it and then removes its entry, so an id counts as running exactly as
 * long as its entry is in the list.
 */
#include "app/loop/routine_container.h"

#include <algorithm>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {

// Static and given a handle, since the container can be gone by the time the inner routine ends;
// the coroutine keeps its own copies of the parameters.
engine::Routine RoutineContainer::C_Routine(engine::Handle<RoutineContainer> container, engine::Routine routine,
                                            int32_t id) {
    co_await std::move(routine);
    if (auto* self = container.TryGet()) self->RemoveRoutine(id);
}

int32_t RoutineContainer::StartNew(engine::Routine routine) {
    const int32_t id = _routineIndex++;
    // The entry stands before the first step, so that a routine that ends at once removes it.
    _routines.push_back({id, {}});
    engine::RoutineHandle handle =
        StartRoutine(C_Routine(engine::Handle<RoutineContainer>(this), std::move(routine), id));
    if (!handle.isRunning()) {
        RemoveRoutine(id);
        return id;
    }
    // Searched again by id, because the first step may have started or stopped other routines and
    // so moved the entries.
    for (auto& entry : _routines)
        if (entry.id == id) entry.routine = handle;
    return id;
}

void RoutineContainer::Stop(int32_t id) {
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i].id != id) continue;
        const engine::RoutineHandle handle = _routines[i].routine;
        // Steps back after erasing, so that the next entry is not skipped; at 0 the unsigned index
        // wraps and the loop's increment returns it to 0.
        _routines.erase(_routines.begin() + static_cast<std::ptrdiff_t>(i--));
        StopRoutine(handle);
    }
}

bool RoutineContainer::IsRunning(int32_t id) const {
    return std::ranges::any_of(_routines, [id](const RoutineData& entry) { return entry.id == id; });
}

void RoutineContainer::StopAll() {
    StopAllRoutines();
    _routines.clear();
}

void RoutineContainer::Destroy() {
    if (!isAlive() || isDestroying()) return;
    StopAll();
    engine::ObjectStore::Instance().Destroy(sceneObject());
}

void RoutineContainer::RemoveRoutine(int32_t id) {
    const auto it = std::ranges::find_if(_routines, [id](const RoutineData& entry) { return entry.id == id; });
    if (it != _routines.end()) _routines.erase(it);
}

void RoutineContainer::Describe(engine::TypeBuilder<RoutineContainer>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::app
