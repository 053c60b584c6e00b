/*
 * Tells the type registry the marker's base class and its three data fields.
 */
#include "foundation/scene/editor_scene_object_marker.h"

#include "engine/core/type_builder.h"

namespace mv8k::foundation {

void EditorSceneObjectMarker::Describe(engine::TypeBuilder<EditorSceneObjectMarker>& type) {
    // The strings are separate from the C++ member names, so renaming a member doesn't change the
    // registered name.
    type.Base<engine::SceneBehaviour>()
        .Field("id", &EditorSceneObjectMarker::id)
        .Field("destroyOnSceneChange", &EditorSceneObjectMarker::destroyOnSceneChange)
        .Field("destroyOnPlayModeChange", &EditorSceneObjectMarker::destroyOnPlayModeChange);
}

}  // namespace mv8k::foundation
