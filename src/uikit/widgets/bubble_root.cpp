/*
 * Keeps a set of items inside the root canvas by setting their anchored positions. Each late
 * update finds the canvas rect, measures the items in its space, merges their rects into one
 * content rect and shrinks the screen by the margin. Only then does it push the items one by one,
 * so all are tested against bounds taken before any of them moved.
 */
#include "uikit/widgets/bubble_root.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace mv8k::uikit {

using engine::Rect;
using engine::RectTransform;

namespace {

Rect Union(const Rect& a, const Rect& b) {
    const float xMin = std::min(a.xMin(), b.xMin()), yMin = std::min(a.yMin(), b.yMin());
    const float xMax = std::max(a.xMax(), b.xMax()), yMax = std::max(a.yMax(), b.yMax());
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace

// The cache is dropped when the parent changed or the root is no longer above this object.
RectTransform* BubbleRoot::ScreenRoot() {
    if (_parentSeen.TryGet() != transform().parent() || (_screenTransform && !transform().IsChildOf(*_screenTransform)))
        _screenTransform = nullptr;
    // When no canvas was found, nothing is cached and the search runs again at the next call.
    if (!_screenTransform) {
        _parentSeen = transform().parent();
        if (auto* canvas = sceneObject().GetComponentInParent<engine::Canvas>()) {
            engine::Canvas& root = canvas->isRootCanvas() ? *canvas : canvas->rootCanvas();
            _screenTransform = dynamic_cast<RectTransform*>(&root.transform());
        }
    }
    return _screenTransform.TryGet();
}

Rect BubbleRoot::ItemRect(const RectTransform& screen, const RectTransform& item) const {
    Rect rect = item.rect();
    // Taking the anchored position off gives the rect the item would have at anchored position 0.
    // An item at x 130 on the screen root with anchored x 30 is measured from 100, so last frame's
    // push does not count.
    const glm::vec2 shift = glm::vec2(screen.InverseTransformPoint(item.position())) - item.anchoredPosition();
    rect.x += shift.x;
    rect.y += shift.y;
    return rect;
}

void BubbleRoot::OnLateUpdate() {
    RectTransform* root = ScreenRoot();
    if (!root || direction == UILayoutDirection::Mode::None) return;
    Rect content;
    bool first = true;
    for (const auto& item : items) {
        if (!item) continue;
        const Rect r = ItemRect(*root, *item);
        // The first rect replaces the default one; merging with that would stretch the bounds to a
        // place where no item is.
        content = first ? r : Union(content, r);
        first = false;
    }
    Rect screen = root->rect();
    // A delta of 20 turns a screen from 0 to 800 into 10 to 790.
    screen.x += screenDeltaSize.x / 2;
    screen.width -= screenDeltaSize.x;
    screen.y += screenDeltaSize.y / 2;
    screen.height -= screenDeltaSize.y;
    for (const auto& item : items)
        if (item) Push(screen, content, *root, *item);
}

// Where both edges overflow, the right one and the bottom one win.
void BubbleRoot::Push(const Rect& screen, const Rect& content, const RectTransform& root, RectTransform& item) {
    Rect r = ItemRect(root, item);
    // On these axes the shared bounds stand in for the item's own, so the items get the same push
    // and keep together.
    if (UILayoutDirection::IsHorizontal(contentDirection)) {
        r.x = content.x;
        r.width = content.width;
    }
    if (UILayoutDirection::IsVertical(contentDirection)) {
        r.y = content.y;
        r.height = content.height;
    }
    const glm::vec3 scale = transform().localScale();
    // Width grows to both sides, height only towards yMax: at scale 1.2, an x range of 0 to 100
    // becomes -10 to 110, and a y range of 0 to 100 becomes 0 to 120.
    const float growX = (scale.x - 1) * r.width / 2;
    r.x -= growX;
    r.width += 2 * growX;
    r.height += (scale.y - 1) * r.height;
    glm::vec2 position = item.anchoredPosition();
    if (UILayoutDirection::IsHorizontal(direction)) {
        // Starts from 0 to match ItemRect, so an item that fits returns to its resting place; a
        // right edge at 850 on a screen ending at 800 gives -50.
        position.x = 0;
        if (r.xMin() < screen.xMin()) position.x = screen.xMin() - r.xMin();
        if (r.xMax() > screen.xMax()) position.x = screen.xMax() - r.xMax();
    }
    if (UILayoutDirection::IsVertical(direction)) {
        position.y = 0;
        if (r.yMax() > screen.yMax()) position.y = screen.yMax() - r.yMax();
        if (r.yMin() < screen.yMin()) position.y = screen.yMin() - r.yMin();
    }
    item.SetAnchoredPosition(position);
}

void BubbleRoot::Describe(engine::TypeBuilder<BubbleRoot>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("direction", &BubbleRoot::direction)
        .Field("screenDeltaSize", &BubbleRoot::screenDeltaSize)
        .Field("contentDirection", &BubbleRoot::contentDirection)
        .Field("items", &BubbleRoot::items);
}

}  // namespace mv8k::uikit
