#include "foundation/utils/random.h"

#include <memory>

namespace mv8k::foundation {

namespace {
std::unique_ptr<Random>& Slot() {
    static std::unique_ptr<Random> random;
    return random;
}
}  // namespace

Random& Random::Shared() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<Random>();
    return *slot;
}

void Random::Reset() {
    Slot().reset();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Multiply-shift keeps the draw the same on every standard library, unlike std distributions.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t offset = (static_cast<uint64_t>(_engine()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

float Random::Value01() {
    // 24 bits: every value is exact in a float, and both 0 and 1 can come out.
    return static_cast<float>(_engine() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value01();
}

}  // namespace mv8k::foundation
