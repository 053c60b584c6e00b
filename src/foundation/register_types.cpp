/*
 * Enters the foundation's types in the engine's type registry, each under a full dotted name
 * paired with its namespace, and resets the shared job pools. The two functions are independent:
 * resetting touches the pools and leaves the registrations in place.
 */
#include "foundation/register_types.h"

#include "engine/core/type_builder.h"
#include "foundation/change/changeable.h"
#include "foundation/jobs/async_job.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/pools/scene_object_pool.h"
#include "foundation/reflection/component_storage.h"
#include "foundation/scene/editor_scene_object_marker.h"

namespace mv8k::foundation {

void RegisterTypes() {
    auto& types = engine::Types();
    // Registered so that reflection finds `changed` through every IChangeable.
    types.Add<IChangeable>("Velmora.Utils.IChangeable", "Velmora.Utils");
    types.Add<EditorSceneObjectMarker>("Velmora.Utils.EditorSceneObjectMarker", "Velmora.Utils");
    types.Add<SceneObjectPool>("Velmora.Utils.SceneObjectPool", "Velmora.Utils");
    types.Add<SceneObjectPoolComponent>("Velmora.Utils.SceneObjectPoolComponent", "Velmora.Utils");
    // The empty argument list takes the template's default arguments, so this name stands for that
    // one instantiation; IAsyncJob below works the same way.
    types.Add<ComponentStorage<>>("Velmora.Utils.ComponentStorage", "Velmora.Utils");
    types.Add<IAsyncJob<>>("Velmora.Async.IAsyncJob", "Velmora.Async");
}

void ResetState() {
    AsyncJobPool::Reset();
}

}  // namespace mv8k::foundation
