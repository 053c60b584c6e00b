/*
 * Describes the marker component's fields to the engine's type system and enters the utility types
 * in its registry. Each type is added under a literal dotted name, with the name's prefix as
 * second argument. The literals are independent of the C++ names, so renaming a class or moving
 * its namespace leaves the registered name as it is.
 */
#include "foundation/utils/utility_types.h"

#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job.h"
#include "foundation/reflection/component_storage.h"
#include "foundation/utils/editor_scene_object_marker.h"
#include "foundation/utils/scene_object_pool.h"

namespace mv8k::foundation {

void EditorSceneObjectMarker::Describe(engine::TypeBuilder<EditorSceneObjectMarker>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("id", &EditorSceneObjectMarker::id)
        .Field("destroyOnSceneChange", &EditorSceneObjectMarker::destroyOnSceneChange)
        .Field("destroyOnPlayModeChange", &EditorSceneObjectMarker::destroyOnPlayModeChange);
}

void RegisterUtilityTypes() {
    auto& types = engine::Types();
    types.Add<EditorSceneObjectMarker>("Velmora.Utils.EditorSceneObjectMarker", "Velmora.Utils");
    types.Add<SceneObjectPool>("Velmora.Utils.SceneObjectPool", "Velmora.Utils");
    types.Add<SceneObjectPoolComponent>("Velmora.Utils.SceneObjectPoolComponent", "Velmora.Utils");
    types.Add<ComponentStorage<>>("Velmora.Utils.ComponentStorage", "Velmora.Utils");
    types.Add<IAsyncJob<>>("Velmora.Async.IAsyncJob", "Velmora.Async");
}

}  // namespace mv8k::foundation
