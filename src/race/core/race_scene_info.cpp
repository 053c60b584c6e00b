/*
 * Registers the scene record's package reference with the type system, on top of the base type.
 */
#include "race/core/race_scene_info.h"

#include "app/db/db_reference_fields.h"

namespace mv8k::race {

void RaceSceneInfo::Describe(engine::TypeBuilder<RaceSceneInfo>& type) {
    type.Base<app::SceneInfo>();
    app::ReferenceField(type, "package", &RaceSceneInfo::package);
}

}  // namespace mv8k::race
