/*
 * Stores a clip's curves and events and poses a transform hierarchy from them. SetCurve sorts out
 * by name what a curve drives, so later sampling can go by channel and component. SampleAnimation
 * wraps the time over length() and hands the whole clip to a PoseMixer at full weight; it fires no
 * events.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/anim/internal/pose_mixer.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

namespace {

// "localPosition.y" splits into the group "localPosition" and the axis y, giving Position with
// component 1. A type other than "Transform" stays Member, and a transform property that fits no
// group stays Unknown.
void Classify(CurveBinding& binding) {
    using Channel = CurveBinding::Channel;
    binding.channel = Channel::Member;
    if (!binding.type.empty() && binding.type != "Transform") return;
    binding.channel = Channel::Unknown;
    auto dot = binding.property.rfind('.');
    // Exactly one character must follow the last dot.
    if (dot == std::string::npos || dot + 2 != binding.property.size()) return;
    std::string_view group = std::string_view(binding.property).substr(0, dot);
    char axis = binding.property.back();
    static constexpr std::string_view axes = "xyzw";
    auto index = axes.find(axis);
    if (index == std::string_view::npos) return;
    binding.component = static_cast<uint8_t>(index);
    if (group == "localPosition" && index < 3) binding.channel = Channel::Position;
    // Only a quaternion has a w, so this group alone accepts index 3.
    if (group == "localRotation") binding.channel = Channel::Rotation;
    if (group == "localEulerAngles" && index < 3) binding.channel = Channel::Euler;
    if (group == "localScale" && index < 3) binding.channel = Channel::Scale;
}

}  // namespace

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Base<EngineObject>()
        .Property("length", &AnimationClip::length)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("frameRate", &AnimationClip::frameRate);
}

// Keys are sorted by time, so the last one of each curve is enough. The result is 0 for an empty
// clip and never negative.
float AnimationClip::length() const {
    float end = 0;
    for (const auto& binding : _curves)
        if (!binding.curve.keys().empty()) end = std::max(end, binding.curve.keys().back().time);
    for (const auto& event : _events) end = std::max(end, event.time);
    return end;
}

void AnimationClip::SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve) {
    for (auto& binding : _curves)
        if (binding.path == path && binding.type == type && binding.property == property) {
            // The names are unchanged, so the earlier classification still holds.
            binding.curve = std::move(curve);
            return;
        }
    CurveBinding& binding = _curves.emplace_back();
    binding.path = std::move(path);
    binding.type = std::move(type);
    binding.property = std::move(property);
    binding.curve = std::move(curve);
    Classify(binding);
}

// An event at the same time as others goes after them, so ties keep the order in which they were
// added.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float time, const AnimationEvent& other) { return time < other.time; });
    _events.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(Transform& root, float time) const {
    internal::PoseMixer mixer;
    mixer.Add(*this, WrapClipTime(time, length(), wrapMode), 1, root);
    mixer.Apply();
}

}  // namespace mv8k::engine
