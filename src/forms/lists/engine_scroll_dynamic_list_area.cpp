#include "forms/lists/engine_scroll_dynamic_list_area.h"

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scene/rect_transform_utils.h"

namespace mv8k::forms {

EngineScrollDynamicListArea::EngineScrollDynamicListArea(engine::ScrollRect* scrollRect,
                                                         engine::RectTransform* contentRoot)
    : _scrollRect(scrollRect), _contentRoot(contentRoot) {}

void EngineScrollDynamicListArea::Enable() {
    if (auto* scroll = _scrollRect.TryGet())
        _valueChanged = scroll->onValueChanged.Subscribe([this](glm::vec2) { _scrollChanged(); });
}

void EngineScrollDynamicListArea::Disable() {
    _valueChanged = {};
}

glm::vec2 EngineScrollDynamicListArea::GetViewportSize() const {
    const auto* scroll = _scrollRect.TryGet();
    if (!scroll) return glm::vec2(0);
    const auto* view = scroll->viewport.TryGet();
    if (!view) view = dynamic_cast<const engine::RectTransform*>(&scroll->transform());
    return view ? view->rect().size() : glm::vec2(0);
}

void EngineScrollDynamicListArea::ResetScrollPosition() {
    auto* scroll = _scrollRect.TryGet();
    auto* content = _contentRoot.TryGet();
    if (!scroll || !content) return;
    scroll->StopMovement();
    glm::vec2 position = content->anchoredPosition();
    if (scroll->horizontal) position.x = 0;
    if (scroll->vertical) position.y = 0;
    content->SetAnchoredPosition(position);
}

glm::vec2 EngineScrollDynamicListArea::GetScrollPosition() const {
    const auto* content = _contentRoot.TryGet();
    if (!content) return glm::vec2(0);
    const glm::vec3 p = content->localPosition();
    const glm::vec2 q = content->pivot();
    const glm::vec2 s = content->rect().size();
    return {q.x * s.x - p.x, p.y - (q.y - 1) * s.y};
}

glm::vec2 EngineScrollDynamicListArea::GetContentSize() const {
    const auto* content = _contentRoot.TryGet();
    return content ? content->rect().size() : glm::vec2(0);
}

void EngineScrollDynamicListArea::SetContentSize(glm::vec2 size) {
    if (auto* content = _contentRoot.TryGet()) foundation::RectTransformUtils::SetSize(*content, size);
}

}  // namespace mv8k::forms
