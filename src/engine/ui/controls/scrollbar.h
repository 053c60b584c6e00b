#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// A handle that slides along its parent's rectangle: value 0..1 says where, size 0..1 how much of the track it
// covers. Dragging the handle changes the value.
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    Scrollbar() { pressScale = 1; }

    const Handle<RectTransform>& handleRect() const { return _handleRect; }
    void SetHandleRect(Handle<RectTransform> handle);
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    float value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return _size; }
    void SetSize(float size);
    // 0 or 1 for a continuous value; otherwise the value snaps to that many steps.
    int numberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Scrollbar>& type);

protected:
    void OnEnabled() override;

private:
    int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    void Set(float value, bool notify);
    void UpdateVisuals();

    Handle<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    int _numberOfSteps = 0;
    glm::vec2 _offset{0};
};

}  // namespace mv8k::engine
