#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "binding/delegates/message_delegate.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/layout/layout_group.h"

namespace mv8k::engine {
class RectTransform;
}

namespace mv8k::forms {

// Reports the horizontal movement of each drag step, times `multiplier`.
class DragHandler : public engine::SceneBehaviour, public engine::IDragHandler {
public:
    using DeltaEvent = engine::Event<float>;

    float multiplier = 1;
    DeltaEvent deltaUpdated;

    void OnDrag(engine::PointerEventData& eventData) override;
    static void Describe(engine::TypeBuilder<DragHandler>& type);
};

// Places the children on the ellipse inscribed in its rectangle, spread evenly over an arc centred on
// `_baseAngle`, each in the middle of its slice. Reports no size of its own.
class RoundLineLayout : public engine::LayoutGroup {
public:
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override { Reposition(); }
    void SetLayoutVertical() override { Reposition(); }

    static void Describe(engine::TypeBuilder<RoundLineLayout>& type);

private:
    void Reposition();

    float _baseAngle = 0;         // degrees
    float _maxFullAngle = 360;    // degrees
    float _elementAngleSize = 1;  // degrees a child
};

// A bar that shows its value (0 to 1) by the anchors of a fill and a handle.
class UIProgressBar : public engine::SceneBehaviour {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    engine::RectTransform* fillRect() const { return _fillRect.TryGet(); }
    void SetFillRect(engine::RectTransform* rect);
    engine::RectTransform* handleRect() const { return _handleRect.TryGet(); }
    void SetHandleRect(engine::RectTransform* rect);
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    float value() const { return _value; }
    // Clamped to 0..1.
    void SetValue(float value);

    static void Describe(engine::TypeBuilder<UIProgressBar>& type);

protected:
    void OnEnabled() override { Redraw(); }

private:
    void Redraw();

    engine::Handle<engine::RectTransform> _fillRect;
    engine::Handle<engine::RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _value = 0;
};

// Names the place in the interface that purchases below it are made from.
class UITransactionContext : public engine::SceneBehaviour {
public:
    const std::string& source() const { return _source; }
    void SetSource(std::string source) { _source = std::move(source); }
    static void Describe(engine::TypeBuilder<UITransactionContext>& type);

private:
    std::string _source;
};

namespace UIUtils {
// The source of the nearest transaction context on the object or above it; true when it is not empty.
bool FindTransactionSource(const engine::SceneObject& object, std::string& source);
}  // namespace UIUtils

// Invokes its messages at random intervals of game time, from the first frame on.
class SendMessageWithRandomDelay : public engine::SceneBehaviour {
public:
    void RandomNextMessageDate();
    static void Describe(engine::TypeBuilder<SendMessageWithRandomDelay>& type);

protected:
    void OnUpdate() override;

private:
    float _minDelay = 0;  // s
    float _maxDelay = 0;  // s
    std::vector<binding::MessageDelegate> _message;
    float _nextMessageAt = 0;  // game time, s
};

}  // namespace mv8k::forms
