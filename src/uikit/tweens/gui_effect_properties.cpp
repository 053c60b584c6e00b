/*
 * Turns an effect's time into a value and writes it through a property delegate. Each class binds
 * its delegate in Initialize, with the value type it is going to write, and ShowTime then computes
 * and writes that value. The colour effect differs: its base class supplies the colour, and only
 * the writing is done here. The numeric effects write at every call, while the bool one reads the
 * property first.
 */
#include "uikit/tweens/gui_effect_properties.h"

#include "engine/core/type_builder.h"

namespace mv8k::uikit {

using binding::PropertyDelegateUtils::SafeInitialize;

namespace {

// One axis of a vector effect: from + (to − from) × curve(t), unclamped.
float AlongCurve(float from, float to, const engine::AnimationCurve& curve, float t) {
    // A curve may overshoot: from 10 to 20 with a curve value of 1.2 gives 22.
    return from + (to - from) * curve.Evaluate(t);
}

}  // namespace

bool GUIEffectColorProperty::Initialize() {
    // The base goes first; if it fails, the property is not bound at all and the effect counts as
    // not initialized.
    return GUIEffectColorBase::Initialize() && colorProperty.Initialize<engine::Color>(true);
}

void GUIEffectColorProperty::SetColor(engine::Color color) {
    colorProperty.SetValue(color);
}

void GUIEffectColorProperty::Describe(engine::TypeBuilder<GUIEffectColorProperty>& type) {
    type.Base<GUIEffectColorBase>().Field("_colorProperty", &GUIEffectColorProperty::colorProperty);
}

bool GUIEffectBoolProperty::Initialize() {
    // The order matters: an empty delegate is turned down before binding, and access is asked
    // about only once it is bound. Reading is required as well as writing, because ShowTime
    // compares the current value before it sets a new one.
    return !propertyDelegate.IsEmpty() && propertyDelegate.Initialize<bool>(true) && propertyDelegate.canRead() &&
           propertyDelegate.canWrite();
}

void GUIEffectBoolProperty::ShowTime(float t) {
    // The threshold itself counts as on: with enabledFrom at 0.5, a time of 0.5 gives true and
    // 0.49 gives false, and inverse swaps the two.
    bool desired = t >= enabledFrom;
    if (inverse) desired = !desired;
    if (propertyDelegate.GetValue<bool>() != desired) binding::PropertyDelegateUtils::Set(propertyDelegate, desired);
}

void GUIEffectBoolProperty::Describe(engine::TypeBuilder<GUIEffectBoolProperty>& type) {
    type.Base<GUIEffect>()
        .Field("_propertyDelegate", &GUIEffectBoolProperty::propertyDelegate)
        .Field("_inverse", &GUIEffectBoolProperty::inverse)
        .Field("_enabledFrom", &GUIEffectBoolProperty::enabledFrom);
}

bool GUIEffectLerpProperty::Initialize() {
    return SafeInitialize<float>(&propertyDelegate, true);
}

void GUIEffectLerpProperty::ShowTime(float t) {
    // Times outside 0 to 1 extrapolate: from 0 to 10 at 1.1 writes 11.
    binding::PropertyDelegateUtils::Set(propertyDelegate, from + (to - from) * t);
}

void GUIEffectLerpProperty::Describe(engine::TypeBuilder<GUIEffectLerpProperty>& type) {
    type.Base<GUIEffect>()
        .Field("_propertyDelegate", &GUIEffectLerpProperty::propertyDelegate)
        .Field("_from", &GUIEffectLerpProperty::from)
        .Field("_to", &GUIEffectLerpProperty::to);
}

bool GUIEffectVector2Property::Initialize() {
    return SafeInitialize<glm::vec2>(&propertyDelegate, true);
}

void GUIEffectVector2Property::ShowTime(float t) {
    // Both axes go out in one write, so the property never holds a new x beside an old y.
    propertyDelegate.SetValue(glm::vec2(AlongCurve(from.x, to.x, xCurve, t), AlongCurve(from.y, to.y, yCurve, t)));
}

void GUIEffectVector2Property::Describe(engine::TypeBuilder<GUIEffectVector2Property>& type) {
    type.Base<GUIEffect>()
        .Field("_propertyDelegate", &GUIEffectVector2Property::propertyDelegate)
        .Field("_from", &GUIEffectVector2Property::from)
        .Field("_to", &GUIEffectVector2Property::to)
        .Field("_xCurve", &GUIEffectVector2Property::xCurve)
        .Field("_yCurve", &GUIEffectVector2Property::yCurve);
}

bool GUIEffectVector3Property::Initialize() {
    return SafeInitialize<glm::vec3>(&propertyDelegate, true);
}

void GUIEffectVector3Property::ShowTime(float t) {
    propertyDelegate.SetValue(glm::vec3(AlongCurve(from.x, to.x, xCurve, t), AlongCurve(from.y, to.y, yCurve, t),
                                        AlongCurve(from.z, to.z, zCurve, t)));
}

void GUIEffectVector3Property::Describe(engine::TypeBuilder<GUIEffectVector3Property>& type) {
    type.Base<GUIEffect>()
        .Field("_propertyDelegate", &GUIEffectVector3Property::propertyDelegate)
        .Field("_from", &GUIEffectVector3Property::from)
        .Field("_to", &GUIEffectVector3Property::to)
        .Field("_xCurve", &GUIEffectVector3Property::xCurve)
        .Field("_yCurve", &GUIEffectVector3Property::yCurve)
        .Field("_zCurve", &GUIEffectVector3Property::zCurve);
}

}  // namespace mv8k::uikit
