#pragma once

#include <string>

#include "app/scenes/scene_view_base.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// Writes the localised text of its key to the log when its scene has loaded.
class TextLogView final : public SceneViewBase {
public:
    std::string key;

    static void Describe(engine::TypeBuilder<TextLogView>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::app
