/*
 * Pointer events set two flags, and each change picks a target scale and starts a routine that
 * blends the x and y scale towards it frame by frame. A new request first stops the blend in
 * progress, so two of them do not fight over the transform. Enabling snaps to the default scale,
 * while disabling clears the flags so that an old hover or press does not carry over.
 */
#include "uikit/widgets/button_scale.h"

#include <glm/common.hpp>

#include "engine/core/type_builder.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace mv8k::uikit {

void ButtonScale::OnPointerEnter(engine::PointerEventData&) {
    _isHover = true;
    UpdateEventScale();
}

void ButtonScale::OnPointerExit(engine::PointerEventData&) {
    _isHover = false;
    UpdateEventScale();
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
    _isPressed = true;
    UpdateEventScale();
}

void ButtonScale::OnPointerUp(engine::PointerEventData&) {
    _isPressed = false;
    UpdateEventScale();
}

void ButtonScale::OnEnabled() {
    SetNewScale(_defaultScale, 0);
}

void ButtonScale::OnDisabled() {
    _isHover = false;
    _isPressed = false;
}

// At rest the button goes back to (1, 1), not to the default scale.
void ButtonScale::UpdateEventScale() {
    if (!enabled()) return;
    // Pressed wins over hover, so a release with the pointer still inside goes to the hover scale
    // and not to rest.
    const glm::vec2 target = _isPressed ? _pressedScale : _isHover ? _hoverScale : glm::vec2(1, 1);
    SetNewScale(target, _duration);
}

void ButtonScale::SetNewScale(glm::vec2 newScale, float duration) {
    StopAllRoutines();
    // This branch also keeps a zero duration away from the division in the routine.
    if (duration <= 0) {
        transform().SetLocalScale({newScale.x, newScale.y, 1});
        return;
    }
    // Starting from the current scale keeps an interrupted blend from jumping.
    const glm::vec3 from = transform().localScale();
    StartRoutine(C_UpdateScale(engine::Handle<engine::Transform>(transform()), {from.x, from.y}, newScale, duration));
}

engine::Routine ButtonScale::C_UpdateScale(engine::Handle<engine::Transform> target, glm::vec2 from, glm::vec2 to,
                                           float duration) {
    const float start = engine::Time::unscaledTime();
    const float end = start + duration;
    while (engine::Time::unscaledTime() < end) {
        // With a duration of 0.2, at 0.05 seconds t is 0.25, so a blend from 1 to 1.05 stands at
        // 1.0125.
        const float t = glm::clamp((engine::Time::unscaledTime() - start) / duration, 0.0f, 1.0f);
        const glm::vec2 scale = glm::mix(from, to, t);
        // The transform may be gone after a wait, so the handle is tested again on each pass.
        if (!target) co_return;
        target->SetLocalScale({scale.x, scale.y, 1});
        co_await engine::NextFrame();
    }
    // The loop ends at the first frame on or past the end time, before t = 1 was written, so the
    // exact target is set here.
    if (target) target->SetLocalScale({to.x, to.y, 1});
}

void ButtonScale::Describe(engine::TypeBuilder<ButtonScale>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_hoverScale", &ButtonScale::_hoverScale)
        .Field("_pressedScale", &ButtonScale::_pressedScale)
        .Field("_duration", &ButtonScale::_duration)
        .Field("_defaultScale", &ButtonScale::_defaultScale);
}

}  // namespace mv8k::uikit
