#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "uikit/layout/ui_fitter_base.h"
#include "uikit/widgets/ui_layout_direction.h"

namespace mv8k::uikit {

// Fills what the active siblings leave free of the parent along one axis.
class UIFillInFreeSpaceFitter : public UIFitterBase {
public:
    enum class Mode : int32_t { None = 0, Horizontal = 1, Vertical = 2 };
    Mode mode = Mode::None;
    glm::vec2 deltaSize{0};
    bool resetPosition = false;

    static glm::vec2 GetBarredSize(const engine::Transform& parent, const engine::Transform& me);
    static glm::vec2 GetCurrentSize(const engine::Transform& child);
    static void Describe(engine::TypeBuilder<UIFillInFreeSpaceFitter>& type);

protected:
    void UpdateRectTransform(engine::RectTransform& rt) override;
};

// Stretches with the parent, within limits.
class UIMinMaxSizeFitter : public UIFitterBase {
public:
    enum class DirectionMode : int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    DirectionMode directionMode = DirectionMode::None;
    glm::vec2 deltaSize{0};
    glm::vec2 anchoredPosition{0};
    bool useMin = true;
    glm::vec2 minSize{0};
    bool useMax = true;
    glm::vec2 maxSize{0};

    float Clamp(float current, float min, float max) const;
    static void Describe(engine::TypeBuilder<UIMinMaxSizeFitter>& type);

protected:
    void UpdateRectTransform(engine::RectTransform& rt) override;
};

// For content turned by 90 degrees: the parent's height as width and its width as height.
class UIRotatedFitter : public UIFitterBase {
public:
    bool resetPosition = false;
    static void Describe(engine::TypeBuilder<UIRotatedFitter>& type);

protected:
    void UpdateRectTransform(engine::RectTransform& rt) override;
};

// Keeps a design size and scales it to the parent.
class UISaveSizeAndScaleFitter : public UIFitterBase {
public:
    glm::vec2 targetSize{100, 100};
    glm::vec2 deltaSize{0};
    bool separateScale = false;
    bool resetPosition = false;
    glm::vec2 anchoredPosition{0};
    static void Describe(engine::TypeBuilder<UISaveSizeAndScaleFitter>& type);

protected:
    void UpdateRectTransform(engine::RectTransform& rt) override;
};

class UIScaleFitter : public UIFitterBase {
public:
    enum class Mode : int32_t { None = 0, StretchSize = 1, StretchScale = 2 };
    Mode mode = Mode::None;
    glm::vec2 deltaSize{0};
    bool resetPosition = false;
    glm::vec2 anchoredPosition{0};
    bool includeAnchors = false;

    static float CalculateScaledSize(float size, float deltaSize, float scale);
    static void Describe(engine::TypeBuilder<UIScaleFitter>& type);

protected:
    void UpdateRectTransform(engine::RectTransform& rt) override;
};

// Takes `targetSize` while it has an active child, and collapses to 0 when empty.
class UISizeByChildrenFitter : public UIFitterBase {
public:
    UILayoutDirection::Mode directionMode = UILayoutDirection::Mode::None;
    glm::vec2 targetSize{0};
    static void Describe(engine::TypeBuilder<UISizeByChildrenFitter>& type);

protected:
    void UpdateRectTransform(engine::RectTransform& rt) override;
};

// Follows the size of another rectangle.
class UIStretchFitter : public UIFitterBase {
public:
    enum class StretchMode : int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    StretchMode stretchMode = StretchMode::None;
    engine::Handle<engine::RectTransform> target;
    glm::vec2 deltaSize{0};
    static void Describe(engine::TypeBuilder<UIStretchFitter>& type);

protected:
    void UpdateRectTransform(engine::RectTransform& rt) override;
};

}  // namespace mv8k::uikit
