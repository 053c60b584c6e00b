#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/rect_transform.h"
#include "uikit/widgets/ui_layout_direction.h"

namespace mv8k::uikit {

// Pushes speech-bubble-like items back inside the screen, once a frame after all updates.
class BubbleRoot : public engine::SceneBehaviour {
public:
    UILayoutDirection::Mode direction = UILayoutDirection::Mode::None;
    glm::vec2 screenDeltaSize{0};  // the screen shrinks by this much on each axis, half on each side
    UILayoutDirection::Mode contentDirection = UILayoutDirection::Mode::None;
    std::vector<engine::Handle<engine::RectTransform>> items;

    static void Describe(engine::TypeBuilder<BubbleRoot>& type);

protected:
    void OnLateUpdate() override;

private:
    engine::RectTransform* ScreenRoot();
    engine::Rect ItemRect(const engine::RectTransform& screen, const engine::RectTransform& item) const;
    void Push(const engine::Rect& screen, const engine::Rect& content, const engine::RectTransform& root,
              engine::RectTransform& item);

    engine::Handle<engine::RectTransform> _screenTransform;
    engine::Handle<engine::Transform> _parentSeen;  // the parent the cached screen root was found under
};

}  // namespace mv8k::uikit
