#pragma once

#include <vector>

#include "binding/delegates/binding_record.h"
#include "engine/core/geometry.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::binding {

class IColorBlendScheme {
public:
    virtual ~IColorBlendScheme() = default;
    virtual engine::Color Blend(engine::Color color) const = 0;

    static void Describe(engine::TypeBuilder<IColorBlendScheme>& type);
};

// A data asset that turns one colour into another; this base gives the colour back unchanged.
class ColorBlendScheme : public IColorBlendScheme {
public:
    engine::Color Blend(engine::Color color) const override { return color; }

    static void Describe(engine::TypeBuilder<ColorBlendScheme>& type);
};

// Designer-made steps applied in order to a running colour. Channels, alpha included, are never clamped.
class CustomizableColorBlendScheme : public ColorBlendScheme {
public:
    enum class ColorBlendOperation {
        None = 0,
        Multiply = 1,
        Additive = 2,
        Subtraction = 3,
        LimitMax = 4,
        LimitMin = 5
    };
    // Where a step's colour comes from: nothing (0, 0, 0, 0), its own colour, the running or the input colour.
    enum class ColorSource { None = 0, Step = 1, Current = 2, Original = 3 };

    struct BlendStep : BindingRecord {
        bool enabled = false;
        ColorBlendOperation operation = ColorBlendOperation::None;
        ColorSource colorSource = ColorSource::None;
        float colorMultiplier = 0;
        engine::Color color{0, 0, 0, 0};
        static void Describe(engine::TypeBuilder<BlendStep>& type);
    };

    engine::Color Blend(engine::Color color) const override;
    // One step over the running colour; a value outside an enumeration is a Fault.
    static engine::Color BlendColor(engine::Color current, engine::Color original, const BlendStep& step);

    static void Describe(engine::TypeBuilder<CustomizableColorBlendScheme>& type);

private:
    std::vector<BlendStep> _steps;
};

// Equal when the squared channel differences add up to less than 1e-10: what the colour translators count as
// no change.
bool ColorsEqual(engine::Color a, engine::Color b);

}  // namespace mv8k::binding
