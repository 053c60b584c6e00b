/*
 * Draws random numbers from four 32-bit words of state that SplitMix64 fills from one 64-bit seed.
 * The ranges, the unit float and the sphere point are built on NextUInt32 and share that state, so
 * a repeatable run needs the same calls in the same order after the same seed.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace mv8k::engine {
namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    // SplitMix64 never gives an all-zero state, which xoshiro could not leave.
    for (int i = 0; i < 4; i += 2) {
        const uint64_t word = SplitMix64(seed);
        _state[i] = static_cast<uint32_t>(word);
        _state[i + 1] = static_cast<uint32_t>(word >> 32);
    }
}

uint32_t Random::NextUInt32() {
    const uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    // An empty range takes no draw, and a span of zero must not reach the modulo below.
    if (min == max) return min;
    // The span fits 32 unsigned bits even from INT_MIN to INT_MAX; rejection keeps the draw unbiased.
    const uint32_t span =
        static_cast<uint32_t>(min < max ? static_cast<int64_t>(max) - min : static_cast<int64_t>(min) - max);
    // The largest multiple of span that UINT32_MAX holds: a span of 10 gives 4294967290, and draws
    // from there up are thrown away, as they would favour the low offsets.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t draw = NextUInt32();
    while (draw >= limit) draw = NextUInt32();
    // A reversed range counts down: Range(5, 2) has a span of 3 and gives 5, 4 or 3.
    const int64_t offset = draw % span;
    return static_cast<int>(min < max ? min + offset : min - offset);
}

float Random::value() {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the result reach 1.
    return static_cast<float>(NextUInt32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

glm::vec3 Random::OnUnitSphere() {
    // A uniform height and angle give a uniform point on the sphere (Archimedes).
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 6.28318530718f);
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Random& Random::Shared() {
    static Random shared(EntropySeed());
    return shared;
}

void Random::Reset(uint64_t seed) {
    Shared().Seed(seed);
}

void Random::Reset() {
    Shared().Seed(EntropySeed());
}

}  // namespace mv8k::engine
