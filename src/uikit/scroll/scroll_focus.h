/*
 * Declares a scroll helper whose state is two targets and a drag flag. `_customFocusTarget` holds
 * the choice made through SetFocusTarget, and `_focusTarget` the one in effect, which
 * focusTarget() returns and which may be null. The drag handlers set and clear the flag that
 * OnUpdate checks before moving anything.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_handlers.h"

namespace mv8k::uikit {

// Keeps the content item nearest to the viewport's centre (or one chosen by code) centred, easing towards
// it while the user does not drag.
class ScrollFocus : public engine::SceneBehaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    engine::Event<> onFocusTargetChanged;

    engine::Handle<engine::ScrollRect> _scrollRect;
    float _autoFocusSpeed = 0;
    // Serves both as the distance at which a move is finished in one step and as the allowed pull
    // past an end.
    float _endStepSize = 1;  // content units
    bool _disableAfterBorders = false;

    const engine::Handle<engine::ScrollRect>& scrollRect() const { return _scrollRect; }
    bool isScrolling() const { return _isScrolling; }
    engine::RectTransform* focusTarget() const { return _focusTarget.TryGet(); }

    void SetFocusTarget(engine::RectTransform* target, bool immediate);
    void ClearFocusTarget();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ScrollFocus>& type);

protected:
    void OnUpdate() override;

private:
    void UpdateFocusTarget();
    void UpdateFocusPosition(engine::RectTransform& target, bool immediate);
    bool BorderCheck() const;

    bool _isScrolling = false;
    engine::Handle<engine::RectTransform> _customFocusTarget;
    engine::Handle<engine::RectTransform> _focusTarget;
};

}  // namespace mv8k::uikit
