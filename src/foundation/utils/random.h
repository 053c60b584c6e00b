#pragma once

#include <cstdint>
#include <random>

namespace mv8k::foundation {

// The game's shared random generator. One per process; tests seed it, Reset gives a fresh one.
class Random {
public:
    static Random& Shared();
    static void Reset();

    void Seed(uint32_t seed) { _engine.seed(seed); }
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive], both ends possible.
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends possible.
    float Value01();

private:
    std::mt19937 _engine{5489u};
};

}  // namespace mv8k::foundation
