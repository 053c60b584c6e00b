#pragma once

#include <glm/glm.hpp>

#include "binding/delegates/binding_record.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/layout/layout_group.h"
#include "forms/safe_area/safe_area.h"

namespace mv8k::engine {
class RectTransform;
}

namespace mv8k::forms {

namespace FormLayoutDirection {
enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
inline bool IsHorizontal(Mode mode) {
    return mode == Mode::Horizontal || mode == Mode::Both;
}
inline bool IsVertical(Mode mode) {
    return mode == Mode::Vertical || mode == Mode::Both;
}
}  // namespace FormLayoutDirection

// Turns the safe-area insets (screen pixels) into canvas units and applies them, with a designer padding
// (canvas units) and a factor per edge.
class CanvasItemSafeAreaHandlerBase : public engine::SceneBehaviour, public ISafeAreaHandler {
public:
    struct Padding : binding::BindingRecord {
        int left = 0, right = 0, top = 0, bottom = 0;
        static void Describe(engine::TypeBuilder<Padding>& type);
    };
    struct SafeAreaScale : binding::BindingRecord {
        float left = 1, right = 1, top = 1, bottom = 1;
        static void Describe(engine::TypeBuilder<SafeAreaScale>& type);
    };

    const Padding& padding() const { return _padding; }
    const SafeAreaScale& scale() const { return _scale; }
    engine::RectTransform* rectTransform() const { return _rectTransform.TryGet(); }
    const SafeAreaInput& lastInput() const { return _lastInput; }

    void Handle(const SafeAreaInput& input) override;
    // Handles the last input again.
    void Refresh() { Handle(_lastInput); }

    static void Describe(engine::TypeBuilder<CanvasItemSafeAreaHandlerBase>& type);

protected:
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override { _transformTracker.Clear(); }

    virtual void ApplySafeArea(const SafeAreaInput& input, glm::vec2 canvasScale,
                               engine::DrivenRectTransformTracker& tracker) = 0;
    // Padding plus the scaled insets, each rounded up.
    void CalculatePadding(const SafeAreaInput& input, glm::vec2 canvasScale, engine::RectOffset& target) const;

    Padding _padding;
    SafeAreaScale _scale;

private:
    engine::DrivenRectTransformTracker _transformTracker;
    engine::Handle<engine::RectTransform> _rectTransform;
    SafeAreaInput _lastInput;
    glm::vec2 _canvasScale{1, 1};
};

// Sets the padding of a layout group; the group rebuilds its layout when it changed.
class LayoutGroupSafeAreaHandler : public CanvasItemSafeAreaHandlerBase {
public:
    static void Describe(engine::TypeBuilder<LayoutGroupSafeAreaHandler>& type);

protected:
    void ApplySafeArea(const SafeAreaInput& input, glm::vec2 canvasScale,
                       engine::DrivenRectTransformTracker& tracker) override;

private:
    engine::Handle<engine::LayoutGroup> _layoutGroup;
};

// Insets a stretched rectangle along the chosen axes, weighting each edge by how far the anchors reach it.
class RectTransformSafeAreaHandler : public CanvasItemSafeAreaHandlerBase {
public:
    static void Describe(engine::TypeBuilder<RectTransformSafeAreaHandler>& type);

protected:
    void ApplySafeArea(const SafeAreaInput& input, glm::vec2 canvasScale,
                       engine::DrivenRectTransformTracker& tracker) override;

private:
    FormLayoutDirection::Mode _direction = FormLayoutDirection::Mode::None;
};

}  // namespace mv8k::forms
