#pragma once

#include <string>

#include "binding/core/data_translator.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/time/date_time.h"
#include "engine/scene/routine.h"

namespace mv8k::binding {

// Turns a number of seconds read from a source into a time span and offers its parts. While dynamic it reads
// again and tells its receivers every 0.5 s of real time, so countdowns tick without their models; a tick
// while its sources are disabled is skipped.
class DataTranslatorTimerListener : public DataTranslator {
public:
    static constexpr float tickSeconds = 0.5f;  // real time between refreshes

    engine::TimeSpan time() const { return _timeSpan; }
    int days() const { return _timeSpan.days(); }
    int hours() const { return _timeSpan.hours(); }
    int minutes() const { return _timeSpan.minutes(); }
    int seconds() const { return _timeSpan.seconds(); }
    int totalHours() const { return static_cast<int>(_timeSpan.ticks / engine::TimeSpan::ticksPerHour); }
    int totalMinutes() const { return static_cast<int>(_timeSpan.ticks / engine::TimeSpan::ticksPerMinute); }
    int totalSeconds() const { return static_cast<int>(_timeSpan.ticks / engine::TimeSpan::ticksPerSecond); }
    bool hasDays() const { return days() > 0; }
    bool hasHours() const { return totalHours() > 0; }
    bool hasMinitues() const { return totalMinutes() > 0; }
    bool hasSeconds() const { return totalSeconds() > 0; }
    std::string hmsFormat() const;

    static void Describe(engine::TypeBuilder<DataTranslatorTimerListener>& type);

protected:
    bool Init() override { return _sourceProperty.Initialize<float>(true); }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_sourceProperty.GetTarget()); }
    void PrepareData(bool& changed) override;

private:
    void ResetTime(bool send);
    engine::Routine C_Update();

    PropertyDelegate _sourceProperty;
    bool _dynamic = true;
    engine::TimeSpan _timeSpan;
};

}  // namespace mv8k::binding
