/*
 * The public fields tune the effect, and the two private flags record what the pointer handlers
 * last saw. The handlers share one private step that turns the flags into a target scale.
 */
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/events/event_handlers.h"

namespace mv8k::uikit {

// Scales a button while hovered or pressed, tweened on real time.
class ButtonScale : public engine::SceneBehaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    glm::vec2 _hoverScale{1.05f, 1.05f};
    glm::vec2 _pressedScale{0.95f, 0.95f};
    // At 0 or below, hover and press changes apply at once.
    float _duration = 0.2f;  // seconds
    // Applied without a blend whenever the component is enabled.
    glm::vec2 _defaultScale{1, 1};

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Replaces a running blend; the next pointer event in turn replaces the scale set here.
    void SetNewScale(glm::vec2 newScale, float duration);

    static void Describe(engine::TypeBuilder<ButtonScale>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void UpdateEventScale();
    // Works from its parameters alone, so editing the fields during a blend does not alter that
    // blend.
    static engine::Routine C_UpdateScale(engine::Handle<engine::Transform> target, glm::vec2 from, glm::vec2 to,
                                         float duration);

    bool _isHover = false;
    bool _isPressed = false;
};

}  // namespace mv8k::uikit
