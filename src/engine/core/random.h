#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace mv8k::engine {

// A seedable source of random numbers (xoshiro128**). The game draws from the process's shared one, which
// tests and the driver seed for repeatable runs.
class Random {
public:
    explicit Random(uint64_t seed);

    void Seed(uint64_t seed);

    // An int in [min, max): min when the range is empty; a reversed range (min > max) gives one in (max, min].
    int Range(int min, int max);
    // A float between min and max, both ends included; a reversed range works the same way.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float value();
    // A point on the unit sphere, uniformly spread.
    glm::vec3 OnUnitSphere();
    uint32_t NextUInt32();

    // The process's shared generator, seeded from the system's entropy at first use.
    static Random& Shared();
    // Reseeds the shared generator: with `seed` for repeatable runs, or afresh from the system's entropy.
    static void Reset(uint64_t seed);
    static void Reset();

private:
    uint32_t _state[4];
};

}  // namespace mv8k::engine
