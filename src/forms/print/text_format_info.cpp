/*
 * Prints bound values as plain formatted text, percentages, durations or race times. Each ToString
 * returns empty text for a null value. The plain and percentage printers fill the configurable
 * format, while the two time printers use fixed layouts and ignore it.
 */
#include "forms/print/text_format_info.h"

#include <cmath>

#include "app/db/db_text_utils.h"
#include "engine/core/text/text_format.h"
#include "engine/core/time/date_time.h"
#include "engine/core/type_builder.h"

namespace mv8k::forms {

namespace {

// Anything that is not a number counts as 0, so a text value prints as zero percent or zero time
// rather than as nothing.
float Seconds(const engine::Value& value) {
    return value.isNumber() ? static_cast<float>(value.AsFloat()) : 0.0f;
}

}  // namespace

engine::Value TextFormatInfo::AsSingle(const engine::Value& value) {
    return value.isNumber() ? engine::Value(static_cast<float>(value.AsFloat())) : value;
}

std::string TextFormatInfo::ToString(const engine::Value& value) const {
    if (value.isNull()) return {};
    return engine::text::Format(format, AsSingle(value));
}

std::string PercentTextFormatInfo::ToString(const engine::Value& value) const {
    if (value.isNull()) return {};
    // Scaling before the floor keeps the wanted decimals: 0.4567 with factor 10 gives 456.7, then
    // 456, then 45.6. The floor goes downwards for negatives too, so -0.4567 gives -45.7. The
    // factor divides, so it must not be 0.
    const float percent = std::floor(Seconds(value) * roundFactor * 100.0f) / roundFactor;
    return engine::text::Format(format, percent);
}

std::string TimeTextFormatInfo::ToString(const engine::Value& value) const {
    if (value.isNull()) return {};
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(Seconds(value));
    if (span.totalDays() >= 2) return app::DBTextUtils::Localize(name + "@Days", span.days());
    // Taken from the total ticks so that hours run past 23: 90000 seconds print as 25:00:00, and
    // 172799 as 47:59:59. At 172800 the days text above takes over.
    const int64_t hours = span.ticks / engine::TimeSpan::ticksPerHour;
    return engine::text::Format("{0:00}:{1:00}:{2:00}", hours, span.minutes(), span.seconds());
}

std::string TimeMillisecondsTextFormatInfo::ToString(const engine::Value& value) const {
    if (value.isNull()) return {};
    const float seconds = Seconds(value);
    if (seconds < 0) return "---";
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    // Whole milliseconds are taken first; any finer part is cut off before the rounding.
    const int64_t milliseconds = span.ticks / engine::TimeSpan::ticksPerMillisecond;
    // Halves to even, as the hundredths were rounded before; 995 ms and more carry into the next second.
    const auto hundredths = static_cast<int64_t>(std::nearbyint(static_cast<double>(milliseconds) / 10.0));
    // The fields are all split from the rounded total, which makes the carry work: 61995 ms is
    // 6199.5 hundredths, rounds to 6200 and prints as 01:02.00. Minutes wrap at 60, so exactly one
    // hour prints as 00:00.00.
    return engine::text::Format("{0:00}:{1:00}.{2:00}", hundredths / 6000 % 60, hundredths / 100 % 60,
                                hundredths % 100);
}

void TextFormatInfo::Describe(engine::TypeBuilder<TextFormatInfo>& type) {
    type.Field("name", &TextFormatInfo::name).Field("format", &TextFormatInfo::format);
}

void PercentTextFormatInfo::Describe(engine::TypeBuilder<PercentTextFormatInfo>& type) {
    type.Base<TextFormatInfo>().Field("roundFactor", &PercentTextFormatInfo::roundFactor);
}

// Adds no field of its own; the name inherited from the base matters here, as it forms the key of
// the days text.
void TimeTextFormatInfo::Describe(engine::TypeBuilder<TimeTextFormatInfo>& type) {
    type.Base<TextFormatInfo>();
}

void TimeMillisecondsTextFormatInfo::Describe(engine::TypeBuilder<TimeMillisecondsTextFormatInfo>& type) {
    type.Base<TextFormatInfo>();
}

}  // namespace mv8k::forms
