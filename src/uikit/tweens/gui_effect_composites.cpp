/*
 * Composite effects that pass their own curved time on to member effects, which then apply their
 * own curves. A group gives its members the same time, and a mix gives each its own window of it.
 * The queue and the sequence convert the time to milliseconds and let the members use them up one
 * after another; whole numbers keep the sum and the subtractions free of rounding drift.
 */
#include "uikit/tweens/gui_effect_composites.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::uikit {

namespace {

// A negative duration, or one that is not a number, counts as 0.
int MemberMilliseconds(const GUIEffect& effect) {
    return EffectPlayerUtils::SecondsToMilliseconds(std::max(0.0f, effect.defaultTime()));
}

// floor(total × t) within the range of int; not a number gives 0.
int Elapsed(int total, float t) {
    const double a = std::floor(static_cast<double>(total) * static_cast<double>(t));
    // std::clamp would pass not-a-number through, and casting that to int is undefined.
    if (std::isnan(a)) return 0;
    return static_cast<int>(std::clamp(a, -2147483648.0, 2147483647.0));
}

// Below 0 the member is not reached yet and past `length` it is finished, hence the clamp. A
// member without duration gets 0, which also avoids the division.
float Fraction(int a, int length) {
    return length == 0 ? 0.0f : std::clamp(static_cast<float>(a) / static_cast<float>(length), 0.0f, 1.0f);
}

// An empty slot is a configuration fault of the scene: told once, then skipped.
void WarnEmptySlots(const GUIEffectBase& owner, const std::vector<engine::Handle<GUIEffect>>& effects) {
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (!effects[i].TryGet()) engine::Log::Error(engine::LogContext{&owner}, "Empty effect slot {0}", i);
}

}  // namespace

bool GUIEffectGroup::Initialize() {
    // The effects found replace the list. The group is a GUIEffect too and is left out, because as
    // its own member it would call itself from ShowTime without end.
    if (getFromChildren) {
        std::vector<GUIEffect*> found;
        sceneObject().GetComponentsInChildren(found);
        effects.clear();
        for (GUIEffect* effect : found)
            if (effect != this) effects.emplace_back(effect);
    }
    WarnEmptySlots(*this, effects);
    return true;
}

void GUIEffectGroup::ShowTime(float t) {
    // An overshoot of the group's curve is cut to 0..1 here, before the member's own curve.
    for (const auto& member : effects)
        if (GUIEffect* effect = member.TryGet()) effect->SetNormalizedTime(t, false);
}

void GUIEffectGroup::Describe(engine::TypeBuilder<GUIEffectGroup>& type) {
    type.Base<GUIEffect>()
        .Field("_effects", &GUIEffectGroup::effects)
        .Field("_getFromChildren", &GUIEffectGroup::getFromChildren);
}

void GUIEffectMix::ShowTime(float t) {
    for (const ElementData& element : _effects) {
        GUIEffectBase* effect = element.effect.TryGet();
        if (!effect) continue;
        // In a window from 0.25 to 0.75, t 0.5 gives 0.5. A window without width jumps from 0 to 1
        // at its start and never reaches the division.
        float local;
        if (t < element.start)
            local = 0;
        else if (t > element.end || element.end - element.start <= 0)
            local = 1;
        else
            local = (t - element.start) / (element.end - element.start);
        effect->SetNormalizedTime(element.curve.Evaluate(local), false);
    }
}

void GUIEffectMix::ElementData::Describe(engine::TypeBuilder<ElementData>& type) {
    type.Field("effect", &ElementData::effect)
        .Field("curve", &ElementData::curve)
        .Field("start", &ElementData::start)
        .Field("end", &ElementData::end);
}

void GUIEffectMix::Describe(engine::TypeBuilder<GUIEffectMix>& type) {
    type.Base<GUIEffect>().Field("_effects", &GUIEffectMix::_effects);
}

bool GUIEffectQueue::Initialize() {
    // Summed once, while ShowTime reads each duration anew, so the durations must stay as they
    // were for the parts to add up to this total.
    _totalMilliseconds = 0;
    for (const auto& member : effects)
        if (const GUIEffect* effect = member.TryGet()) _totalMilliseconds += MemberMilliseconds(*effect);
    WarnEmptySlots(*this, effects);
    return true;
}

void GUIEffectQueue::ShowTime(float t) {
    // Members of 250 and 750 ms at t 0.5: a is 500, so the first shows 1 and leaves 250, and the
    // second shows 250 / 750, about 0.33. Members not reached are set to 0, so moving back resets
    // them.
    int a = Elapsed(_totalMilliseconds, t);
    for (const auto& member : effects) {
        GUIEffect* effect = member.TryGet();
        if (!effect) continue;
        const int length = MemberMilliseconds(*effect);
        effect->SetNormalizedTime(Fraction(a, length), false);
        a -= length;
    }
}

// Changes only the reported length; ShowTime spreads t over _totalMilliseconds whatever this value
// is. Members of 250 and 500 ms give 0.75.
void GUIEffectQueue::ResetDefaultTime() {
    int total = 0;
    for (const auto& member : effects)
        if (const GUIEffect* effect = member.TryGet()) total += MemberMilliseconds(*effect);
    _defaultTime = static_cast<float>(total) * 0.001f;
}

void GUIEffectQueue::Describe(engine::TypeBuilder<GUIEffectQueue>& type) {
    type.Base<GUIEffect>()
        .Field("_effects", &GUIEffectQueue::effects)
        .Method("ResetDefaultTime", &GUIEffectQueue::ResetDefaultTime);
}

// Summed at each use, so a changed duration counts at once. A nested sequence answers length()
// with the sum of its own members, so a sequence must not contain itself.
int GUIEffectSequence::TotalMilliseconds() const {
    int total = 0;
    for (const ElementData& element : elements)
        if (const GUIEffectBase* effect = element.effect.TryGet())
            total += EffectPlayerUtils::SecondsToMilliseconds(effect->length());
    return total;
}

float GUIEffectSequence::length() const {
    return static_cast<float>(TotalMilliseconds()) * 0.001f;
}

void GUIEffectSequence::ShowTime(float t) {
    int a = Elapsed(TotalMilliseconds(), t);
    for (const ElementData& element : elements) {
        GUIEffectBase* effect = element.effect.TryGet();
        if (!effect) continue;
        // Converted as in TotalMilliseconds, so that the parts taken off here match the total.
        const int length = EffectPlayerUtils::SecondsToMilliseconds(effect->length());
        effect->SetNormalizedTime(Fraction(a, length), false);
        a -= length;
    }
}

void GUIEffectSequence::ElementData::Describe(engine::TypeBuilder<ElementData>& type) {
    type.Field("effect", &ElementData::effect);
}

void GUIEffectSequence::Describe(engine::TypeBuilder<GUIEffectSequence>& type) {
    type.Base<GUIEffectBase>().Field("_elements", &GUIEffectSequence::elements);
}

}  // namespace mv8k::uikit
