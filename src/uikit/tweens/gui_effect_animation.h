#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::engine {
class Animation;
class AnimationClip;
class AnimationState;
}  // namespace mv8k::engine

namespace mv8k::uikit {

// Poses a legacy animation at the time's fraction of a clip.
class GUIEffectAnimation : public GUIEffect {
public:
    engine::Handle<engine::AnimationClip> customClip;  // the animation's default clip when unset
    engine::Handle<engine::Animation> animation;       // found on this object or its children when unset

    static void Describe(engine::TypeBuilder<GUIEffectAnimation>& type);

protected:
    bool Initialize() override;
    void ShowTime(float t) override;

private:
    engine::Handle<engine::AnimationClip> _clip;
    std::shared_ptr<engine::AnimationState> _state;
};

// Tints the graphic on its object; its alpha stays unless `changeAlpha`.
class GUIEffectUIColor : public GUIEffectColorBase {
public:
    bool changeAlpha = false;

    static void Describe(engine::TypeBuilder<GUIEffectUIColor>& type);

protected:
    bool Initialize() override;
    void SetColor(engine::Color color) override;
};

}  // namespace mv8k::uikit
