#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "forms/lists/dynamic_list_controller.h"

namespace mv8k::engine {
class RectTransform;
class ScrollRect;
}  // namespace mv8k::engine

namespace mv8k::forms {

// A dynamic list's area over the engine's scroll view: a move of the view, or a layout pass, is a scroll
// notice.
class EngineScrollDynamicListArea : public IDynamicListArea {
public:
    EngineScrollDynamicListArea(engine::ScrollRect* scrollRect, engine::RectTransform* contentRoot);

    engine::Event<>& scrollChanged() override { return _scrollChanged; }
    glm::vec2 GetViewportSize() const override;
    void ResetScrollPosition() override;
    glm::vec2 GetScrollPosition() const override;
    glm::vec2 GetContentSize() const override;
    void SetContentSize(glm::vec2 size) override;
    void SetLayoutHorizontal() { _scrollChanged(); }
    void SetLayoutVertical() { _scrollChanged(); }

    void Enable();
    void Disable();

private:
    engine::Event<> _scrollChanged;
    engine::Handle<engine::ScrollRect> _scrollRect;
    engine::Handle<engine::RectTransform> _contentRoot;
    engine::Subscription _valueChanged;
};

namespace RectOffsetUtils {
// Copies left, right, top and bottom.
template <class Offset>
void CopyFrom(const Offset& from, Offset& to) {
    to.left = from.left;
    to.right = from.right;
    to.top = from.top;
    to.bottom = from.bottom;
}
}  // namespace RectOffsetUtils

}  // namespace mv8k::forms
