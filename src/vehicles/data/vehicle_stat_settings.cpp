/*
 * Turns a stat's progress into a physical value: UpdateValue asks the preset, which passes the
 * progress to GetValue.
 */
#include "vehicles/data/vehicle_stat_settings.h"

#include "engine/core/type_builder.h"

namespace mv8k::vehicles {

float StatProgressionData::GetValue(float progress) const {
    // With minimum 10, maximum 30 and an empty curve, progress 0.25 gives 15 and progress 1.5
    // gives 40, past the maximum.
    const float share = progressionCurve.keys().empty() ? progress : progressionCurve.Evaluate(progress);
    return minValue + (maxValue - minValue) * share;
}

// The curve is not named here, so it keeps its default, the straight line from (0, 0) to (1, 1).
StatProgressionData StatProgressionData::CreateDefault(float min, float max) {
    return {.minValue = min, .maxValue = max};
}

void StatProgressionData::Describe(engine::TypeBuilder<StatProgressionData>& type) {
    type.Field("minValue", &StatProgressionData::minValue)
        .Field("maxValue", &StatProgressionData::maxValue)
        .Field("progressionCurve", &StatProgressionData::progressionCurve);
}

void VehicleStatPreset::Describe(engine::TypeBuilder<VehicleStatPreset>& type) {
    type.Field("_statProgressionData", &VehicleStatPreset::_statProgressionData);
}

void VehicleStatSettings::UpdateValue(float progress) {
    // Without a preset the value set by hand stays; with one it is overwritten.
    if (statPreset) value = statPreset->GetStatValue(progress);
}

void VehicleStatSettings::Describe(engine::TypeBuilder<VehicleStatSettings>& type) {
    type.Field("value", &VehicleStatSettings::value).Field("statPreset", &VehicleStatSettings::statPreset);
}

}  // namespace mv8k::vehicles
