#pragma once

#include <string>

#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::foundation {

// Data of the editor's tools on a scene object; no behaviour in the game.
class EditorSceneObjectMarker : public engine::SceneBehaviour {
public:
    std::string id;
    bool destroyOnSceneChange = true;
    bool destroyOnPlayModeChange = true;

    static void Describe(engine::TypeBuilder<EditorSceneObjectMarker>& type);
};

}  // namespace mv8k::foundation
