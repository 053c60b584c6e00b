#pragma once

#include "app/db/db_item.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// A scene of the game; its record name is the scene's name.
class SceneInfo : public DBItem {
public:
    static void Describe(engine::TypeBuilder<SceneInfo>& type);
};

}  // namespace mv8k::app
