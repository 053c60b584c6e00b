/*
 * Computes a colour by running a list of steps over it. Blend carries two colours along, the
 * running result and the untouched input, and each enabled step picks a source, scales it and
 * combines it with the result channel by channel. Alpha is treated like the other channels.
 * Nothing is clamped, so a channel can leave the range 0 to 1 between steps.
 */
#include "binding/translators/color_blend_scheme.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"

namespace mv8k::binding {

using engine::Color;

namespace {

Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

template <class F>
Color PerChannel(Color a, Color b, F op) {
    return {op(a.r, b.r), op(a.g, b.g), op(a.b, b.b), op(a.a, b.a)};
}

}  // namespace

void IColorBlendScheme::Describe(engine::TypeBuilder<IColorBlendScheme>&) {}

void ColorBlendScheme::Describe(engine::TypeBuilder<ColorBlendScheme>& type) {
    type.Base<IColorBlendScheme>();
}

void CustomizableColorBlendScheme::BlendStep::Describe(engine::TypeBuilder<BlendStep>& type) {
    type.Field("enabled", &BlendStep::enabled)
        .Field("operation", &BlendStep::operation)
        .Field("colorSource", &BlendStep::colorSource)
        .Field("colorMultiplier", &BlendStep::colorMultiplier)
        .Field("color", &BlendStep::color);
}

void CustomizableColorBlendScheme::Describe(engine::TypeBuilder<CustomizableColorBlendScheme>& type) {
    type.Base<ColorBlendScheme>().Field("_steps", &CustomizableColorBlendScheme::_steps);
}

Color CustomizableColorBlendScheme::Blend(Color color) const {
    Color current = color;
    // The list order matters, since each step starts from the result of the one before. With no
    // enabled step the input comes back unchanged.
    for (const auto& step : _steps)
        if (step.enabled) current = BlendColor(current, color, step);
    return current;
}

Color CustomizableColorBlendScheme::BlendColor(Color current, Color original, const BlendStep& step) {
    Color source;
    switch (step.colorSource) {
        // Zero in all four channels: Multiply then clears the colour, alpha included, while
        // Additive leaves it as it is.
        case ColorSource::None: source = {0, 0, 0, 0}; break;
        case ColorSource::Step: source = step.color; break;
        case ColorSource::Current: source = current; break;
        case ColorSource::Original: source = original; break;
        default:
            engine::ThrowFault(fmt::format("Colour source {} is out of range", static_cast<int>(step.colorSource)));
    }
    // With a current red of 0.8, a source red of 0.5 and a multiplier of 0.5, the blend red is
    // 0.25. Multiply gives 0.2, Additive 1.05, Subtraction 0.55, LimitMax 0.25 and LimitMin 0.8.
    const Color blend = Scaled(source, step.colorMultiplier);
    switch (step.operation) {
        case ColorBlendOperation::None: return current;
        case ColorBlendOperation::Multiply: return PerChannel(current, blend, [](float a, float b) { return a * b; });
        case ColorBlendOperation::Additive: return PerChannel(current, blend, [](float a, float b) { return a + b; });
        case ColorBlendOperation::Subtraction:
            return PerChannel(current, blend, [](float a, float b) { return a - b; });
        case ColorBlendOperation::LimitMax:
            return PerChannel(current, blend, [](float a, float b) { return std::min(a, b); });
        case ColorBlendOperation::LimitMin:
            return PerChannel(current, blend, [](float a, float b) { return std::max(a, b); });
    }
    engine::ThrowFault(fmt::format("Blend operation {} is out of range", static_cast<int>(step.operation)));
}

bool ColorsEqual(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares the squared distance, so colours count as equal when less than 0.00001 apart over
    // all channels together. A NaN channel makes the result false.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace mv8k::binding
