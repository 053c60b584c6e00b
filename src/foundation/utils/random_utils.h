#pragma once

#include <ranges>

#include "engine/core/random.h"

namespace mv8k::foundation::RandomUtils {

// True when a uniform draw from [0, 1] is below chance: never for 0, always above 1.
inline bool IsChance(float chance) {
    return engine::Random::Shared().value() < chance;
}

// The element at which the running sum of positive weights first reaches randomWeight; default when the
// sum never does. Weights at or below 0, and NaN, are skipped.
template <std::ranges::input_range R, class F>
auto PickRandomItemByWeight(R&& list, const F& getWeight, float randomWeight) {
    float running = 0;
    for (auto&& e : list) {
        const float w = getWeight(e);
        if (!(w > 0)) continue;
        running += w;
        if (running >= randomWeight) return std::ranges::range_value_t<R>(e);
    }
    return std::ranges::range_value_t<R>{};
}

// A random element, each chosen with a chance proportional to its positive weight. getWeight is asked twice
// per element and must answer alike.
template <std::ranges::input_range R, class F>
auto RandomItem(R&& list, const F& getWeight) {
    float sum = 0;
    for (auto&& e : list) {
        const float w = getWeight(e);
        if (w > 0) sum += w;
    }
    return PickRandomItemByWeight(list, getWeight, engine::Random::Shared().Range(0.0f, sum));
}

}  // namespace mv8k::foundation::RandomUtils
