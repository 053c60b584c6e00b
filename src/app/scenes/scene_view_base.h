#pragma once

#include "app/components/constructable.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// A behaviour of a scene that sets itself up after its scene has loaded and takes itself down before the
// next scene load.
class SceneViewBase : public engine::SceneBehaviour, public IConstructable {
public:
    void Construct() override { OnConstruct(); }
    void Deconstruct() override { OnDeconstruct(); }

    static void Describe(engine::TypeBuilder<SceneViewBase>& type);

protected:
    virtual void OnConstruct() {}
    virtual void OnDeconstruct() {}
};

}  // namespace mv8k::app
