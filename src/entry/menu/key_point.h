#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::entry {

// A named anchor of the menu scene; its key is its object's name. Only enabled points can be found.
class KeyPoint final : public engine::SceneBehaviour {
public:
    float distance = 1;  // metres in front of the anchor where the camera stands

    // The first enabled point of that name, ignoring case; none for an empty key.
    static KeyPoint* Find(std::string_view key);
    static const std::vector<KeyPoint*>& enabledPoints();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(engine::TypeBuilder<KeyPoint>& type);
};

namespace KeyPointUtils {
// The point named NAME@KEY.
KeyPoint* GetPoint(std::string_view name, std::string_view key);
}  // namespace KeyPointUtils

}  // namespace mv8k::entry
