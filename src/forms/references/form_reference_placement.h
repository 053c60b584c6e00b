#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/scene_behaviour.h"
#include "forms/references/gui_view_form_reference.h"

namespace mv8k::engine {
class RectTransform;
}

namespace mv8k::forms {

// Gives a hosted form the designer's anchors on the chosen axes.
class FormReferenceAnchor : public engine::SceneBehaviour, public IFormReferenceInitializer {
public:
    enum class Mode : int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    struct RectTransformAnchors {
        glm::vec2 anchorMin{0, 0}, anchorMax{1, 1}, anchoredPosition{0, 0}, sizeDelta{0, 0}, pivot{0.5f, 0.5f};
        static RectTransformAnchors Read(const engine::RectTransform& rect);
        void ApplyTo(engine::RectTransform& rect) const;
    };

    // The root must be a rect transform (a Fault otherwise).
    void InitForm(engine::SceneObject& formRoot) override;

    static void Describe(engine::TypeBuilder<FormReferenceAnchor>& type);

    Mode _mode = Mode::Both;
    RectTransformAnchors _anchors;
};

// Stretches a hosted form over its parent on the chosen axes.
class FormReferenceStretch : public engine::SceneBehaviour, public IFormReferenceInitializer {
public:
    bool x = true;
    bool y = true;

    void InitForm(engine::SceneObject& formRoot) override;

    static void Describe(engine::TypeBuilder<FormReferenceStretch>& type);
};

}  // namespace mv8k::forms
