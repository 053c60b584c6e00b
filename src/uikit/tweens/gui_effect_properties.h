#pragma once

#include <glm/glm.hpp>

#include "binding/delegates/property_delegate.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::uikit {

// Effects that write a bound property of another component for each time they are shown.

class GUIEffectColorProperty : public GUIEffectColorBase {
public:
    binding::PropertyDelegate colorProperty;

    static void Describe(engine::TypeBuilder<GUIEffectColorProperty>& type);

protected:
    bool Initialize() override;
    void SetColor(engine::Color color) override;
};

// On from `enabledFrom` on (inverted with `inverse`); writes only when the value changes.
class GUIEffectBoolProperty : public GUIEffect {
public:
    binding::PropertyDelegate propertyDelegate;
    bool inverse = false;
    float enabledFrom = 0.5f;

    static void Describe(engine::TypeBuilder<GUIEffectBoolProperty>& type);

protected:
    bool Initialize() override;
    void ShowTime(float t) override;
};

// from + (to − from) × t, unclamped.
class GUIEffectLerpProperty : public GUIEffect {
public:
    binding::PropertyDelegate propertyDelegate;
    float from = 0;
    float to = 1;

    static void Describe(engine::TypeBuilder<GUIEffectLerpProperty>& type);

protected:
    bool Initialize() override;
    void ShowTime(float t) override;
};

// Each axis through its own curve on top of the effect's, unclamped.
class GUIEffectVector2Property : public GUIEffect {
public:
    binding::PropertyDelegate propertyDelegate;
    glm::vec2 from{0};
    glm::vec2 to{1};
    engine::AnimationCurve xCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve yCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    static void Describe(engine::TypeBuilder<GUIEffectVector2Property>& type);

protected:
    bool Initialize() override;
    void ShowTime(float t) override;
};

class GUIEffectVector3Property : public GUIEffect {
public:
    binding::PropertyDelegate propertyDelegate;
    glm::vec3 from{0};
    glm::vec3 to{1};
    engine::AnimationCurve xCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve yCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve zCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    static void Describe(engine::TypeBuilder<GUIEffectVector3Property>& type);

protected:
    bool Initialize() override;
    void ShowTime(float t) override;
};

}  // namespace mv8k::uikit
