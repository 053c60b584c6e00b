#pragma once

#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
// The ears of the world: sounds in the world are heard from here. The first enabled one counts; without one
// they are heard from the world's origin.
class AudioListener : public SceneBehaviour {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

protected:
    void OnAttached() override;
};

}  // namespace mv8k::engine
