#pragma once

#include "app/db/db_item_reference.h"
#include "app/scenes/scene_info.h"

namespace mv8k::race {

// A level scene; its record name is the scene's name. `package` names the level package it belongs to.
class RaceSceneInfo : public app::SceneInfo {
public:
    app::DBItemReference package;

    static void Describe(engine::TypeBuilder<RaceSceneInfo>& type);
};

}  // namespace mv8k::race
