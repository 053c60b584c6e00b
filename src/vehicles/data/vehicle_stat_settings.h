#pragma once

#include <memory>

#include "engine/anim/animation_curve.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::vehicles {

// How a stat's progress turns into a physical value: the curve maps progress to the share of the way from
// the minimum to the maximum, not clamped. An empty curve uses the progress itself.
struct StatProgressionData {
    float minValue = 0;
    float maxValue = 1;
    engine::AnimationCurve progressionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    float GetValue(float progress) const;
    static StatProgressionData CreateDefault(float min, float max);
    static void Describe(engine::TypeBuilder<StatProgressionData>& type);
};

// A designer's progression for one tunable quantity.
struct VehicleStatPreset {
    StatProgressionData _statProgressionData;

    float GetStatValue(float progress) const { return _statProgressionData.GetValue(progress); }

    static void Describe(engine::TypeBuilder<VehicleStatPreset>& type);
};

// A physics setting of a bike: its value, recomputed from a stat's progress when a preset is set.
struct VehicleStatSettings {
    float value = 0;
    std::shared_ptr<VehicleStatPreset> statPreset;

    void UpdateValue(float progress);
    static void Describe(engine::TypeBuilder<VehicleStatSettings>& type);
};

}  // namespace mv8k::vehicles

namespace mv8k::engine {
template <>
struct ValueTraits<vehicles::StatProgressionData> : BoxedValueTraits<vehicles::StatProgressionData> {};
template <>
struct ValueTraits<vehicles::VehicleStatSettings> : BoxedValueTraits<vehicles::VehicleStatSettings> {};
}  // namespace mv8k::engine
