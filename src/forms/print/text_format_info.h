#pragma once

#include <string>

#include "engine/core/value.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::forms {

// How a bound value is printed: a composite format with one placeholder, filled with the value (numbers as
// 32-bit floats). No value prints as no text. Invariant culture throughout. A data asset.
class TextFormatInfo {
public:
    std::string name;  // the asset's name: the root of the keys of its texts
    std::string format = "{0}";

    virtual ~TextFormatInfo() = default;
    virtual std::string ToString(const engine::Value& value) const;

    static void Describe(engine::TypeBuilder<TextFormatInfo>& type);

protected:
    // Numbers as a 32-bit float; other values as they are.
    static engine::Value AsSingle(const engine::Value& value);
};

// A fraction (0.4567) as a percentage cut down to 1 / roundFactor: factor 10 gives 45.6.
class PercentTextFormatInfo : public TextFormatInfo {
public:
    float roundFactor = 1;

    std::string ToString(const engine::Value& value) const override;
    static void Describe(engine::TypeBuilder<PercentTextFormatInfo>& type);
};

// Seconds as hh:mm:ss (hours up to 47), or from 2 days on as the text "<asset name>@Days" with the days.
class TimeTextFormatInfo : public TextFormatInfo {
public:
    std::string ToString(const engine::Value& value) const override;
    static void Describe(engine::TypeBuilder<TimeTextFormatInfo>& type);
};

// Seconds as a race time mm:ss.hh (whole hours not shown); below 0 as "---". Hundredths are rounded and
// carry into the seconds, so they never show as 100.
class TimeMillisecondsTextFormatInfo : public TextFormatInfo {
public:
    std::string ToString(const engine::Value& value) const override;
    static void Describe(engine::TypeBuilder<TimeMillisecondsTextFormatInfo>& type);
};

}  // namespace mv8k::forms
