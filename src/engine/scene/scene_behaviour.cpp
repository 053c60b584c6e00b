/*
 * Hands a behaviour's own calls on to two process-wide services. Changes to its enabled flag and
 * its destruction go to SceneGraph, which decides which hooks run; routine calls go to
 * RoutineScheduler with this behaviour as the owner.
 */
#include "engine/scene/scene_behaviour.h"

#include "engine/core/type_builder.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

void SceneBehaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SceneChanges::StructureChanged();
    // The flag must already be set here: Sync reads it back through isActiveAndEnabled() to choose
    // between OnEnabled and OnDisabled. Inside a Batch both wait until the batch ends.
    SceneGraph::Instance().Sync(*this);
}

void SceneBehaviour::Describe(TypeBuilder<SceneBehaviour>& type) {
    type.Base<Component>().Property("enabled", &SceneBehaviour::enabled, &SceneBehaviour::SetEnabled);
}

bool SceneBehaviour::isActiveAndEnabled() const {
    return _enabled && Component::isActiveAndEnabled();
}

RoutineHandle SceneBehaviour::StartRoutine(Routine routine) {
    return RoutineScheduler::Instance().Start(*this, {}, std::move(routine));
}

RoutineHandle SceneBehaviour::StartRoutine(std::string name, Routine routine) {
    return RoutineScheduler::Instance().Start(*this, std::move(name), std::move(routine));
}

void SceneBehaviour::StopRoutine(const RoutineHandle& routine) {
    RoutineScheduler::Instance().Stop(routine, this);
}

void SceneBehaviour::StopRoutines(std::string_view name) {
    RoutineScheduler::Instance().StopNamed(*this, name);
}

void SceneBehaviour::StopAllRoutines() {
    RoutineScheduler::Instance().StopAll(*this);
}

void SceneBehaviour::OnDestroyObject() {
    SceneGraph::Instance().Retire(*this);
    Component::OnDestroyObject();
}

}  // namespace mv8k::engine
