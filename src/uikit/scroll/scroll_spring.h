#pragma once

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_handlers.h"

namespace mv8k::uikit {

// Eases the scroll view on its object to a normalized position on real time, and switches itself off
// within 10 content units of it, on a drag, or without a scroll view.
class ScrollSpring : public engine::SceneBehaviour, public engine::IBeginDragHandler {
public:
    static constexpr float DefaultSpeed = 8.0f;

    glm::vec2 target{0};
    float speed = DefaultSpeed;

    static void SetScroll(engine::ScrollRect& scroll, glm::vec2 target, float speed);
    static void ScrollTo(engine::ScrollRect& scroll, glm::vec2 target, float speed) {
        SetScroll(scroll, target, speed);
    }
    static void ScrollToImmediate(engine::ScrollRect& scroll, glm::vec2 target) { SetScroll(scroll, target, 0); }
    static void StandardScrollTo(engine::ScrollRect& scroll, glm::vec2 target, bool immediate) {
        SetScroll(scroll, target, immediate ? 0 : DefaultSpeed);
    }

    void OnBeginDrag(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ScrollSpring>& type);

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    engine::Handle<engine::ScrollRect> _scrollRect;
};

// One-call resets of the scroll view on its object (or a given one), for scenes.
class ScrollReset : public engine::SceneBehaviour {
public:
    engine::Handle<engine::ScrollRect> _scrollRect;

    void ToStart() { Set({1, 1}); }
    void ToCenter() { Set({0.5f, 0.5f}); }
    void ToEnd() { Set({0, 0}); }

    static void Describe(engine::TypeBuilder<ScrollReset>& type);

private:
    void Set(glm::vec2 position);
};

class ScrollResetToPosition : public engine::SceneBehaviour {
public:
    engine::Handle<engine::ScrollRect> _scrollRect;
    glm::vec2 _normalizedPosition{1, 1};

    void ResetPosition();
    void ResetPositionImmediate();

    static void Describe(engine::TypeBuilder<ScrollResetToPosition>& type);
};

}  // namespace mv8k::uikit
