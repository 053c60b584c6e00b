/*
 * Converts a bound number of seconds into a time span and keeps it fresh with a repeating routine.
 * PrepareData and C_Update both go through ResetTime, which reads the source and, while _dynamic
 * is set, schedules the next C_Update. Only the timed path updates the receivers itself;
 * PrepareData reports through its flag.
 */
#include "binding/translators/data_translator_timer_listener.h"

#include <cmath>

#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "foundation/routines/scene_behaviour_utils.h"

namespace mv8k::binding {

using engine::TimeSpan;

namespace {
// Whole milliseconds, halves away from zero; NaN or a span beyond the tick range is a Fault.
TimeSpan FromSeconds(float seconds) {
    // Half a millisecond is added away from zero before truncation: 0.0625 s is 62.5 ms and
    // becomes 63, and -0.0625 s becomes -63.
    const double milliseconds = static_cast<double>(seconds) * 1000.0 + (seconds < 0 ? -0.5 : 0.5);
    constexpr double limit = 9.2e14;  // milliseconds in the 64-bit tick range, with margin
    // NaN fails both comparisons and so fails the check. It has to come before the cast, because
    // converting a double outside the integer's range is undefined.
    engine::Check(milliseconds > -limit && milliseconds < limit,
                  "TimeSpan overflowed because the duration is too long");
    return TimeSpan::FromTicks(static_cast<int64_t>(std::trunc(milliseconds)) * TimeSpan::ticksPerMillisecond);
}
}  // namespace

void DataTranslatorTimerListener::Describe(engine::TypeBuilder<DataTranslatorTimerListener>& type) {
    using T = DataTranslatorTimerListener;
    type.Base<DataTranslator>()
        .Field("_sourceProperty", &T::_sourceProperty)
        .Field("_dynamic", &T::_dynamic)
        .Property("time", &T::time)
        .Property("days", &T::days)
        .Property("hours", &T::hours)
        .Property("minutes", &T::minutes)
        .Property("seconds", &T::seconds)
        .Property("totalHours", &T::totalHours)
        .Property("totalMinutes", &T::totalMinutes)
        .Property("totalSeconds", &T::totalSeconds)
        .Property("hasDays", &T::hasDays)
        .Property("hasHours", &T::hasHours)
        .Property("hasMinitues", &T::hasMinitues)
        .Property("hasSeconds", &T::hasSeconds)
        .Property("hmsFormat", &T::hmsFormat);
}

std::string DataTranslatorTimerListener::hmsFormat() const {
    // Total hours are used so that days are not lost: 90000 seconds print as 25:00:00.
    return engine::text::Format("{0:00}:{1:00}:{2:00}", totalHours(), minutes(), seconds());
}

void DataTranslatorTimerListener::PrepareData(bool& changed) {
    changed = true;
    ResetTime(false);
}

void DataTranslatorTimerListener::ResetTime(bool send) {
    _timeSpan = FromSeconds(PropertyDelegateUtils::Get<float>(_sourceProperty));
    if (send) DataBindingUtils::UpdateReceivers(*this);
    // Reads _dynamic anew each time, so clearing it stops the loop after the wait already pending.
    if (_dynamic) foundation::SceneBehaviourUtils::RestartRoutine(*this, &DataTranslatorTimerListener::C_Update);
}

engine::Routine DataTranslatorTimerListener::C_Update() {
    co_await engine::WaitRealSeconds{tickSeconds};
    // ResetTime schedules the next wait itself; the other branch must do so directly, or ticking
    // would end for good once the sources were disabled.
    if (allSourcesEnabled())
        ResetTime(true);
    else
        foundation::SceneBehaviourUtils::RestartRoutine(*this, &DataTranslatorTimerListener::C_Update);
}

}  // namespace mv8k::binding
