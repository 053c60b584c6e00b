#pragma once

#include <glm/vec2.hpp>

#include "engine/input/input.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::uikit {

// Clicks the button on its object when `_hotKey` is released, but only when nothing covers the button at
// its own screen point.
class ButtonShortcut : public engine::SceneBehaviour {
public:
    engine::Key _hotKey = engine::Key::Escape;

    // Pixels of the object's position on the screen; (0, 0) without a canvas above it.
    static glm::vec2 GetScreenPosition(const engine::SceneObject& object);

    static void Describe(engine::TypeBuilder<ButtonShortcut>& type);

protected:
    void OnUpdate() override;

private:
    void Click();
    bool IsOnTop() const;
};

}  // namespace mv8k::uikit
