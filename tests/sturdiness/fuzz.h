#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace mv8k::sturdiness {

// Rounds of a fuzz case: `shortForm` in CI, MV8K_FUZZ_ROUNDS for a longer run.
int Rounds(int shortForm);
// MV8K_FUZZ_SEED, else a fixed seed, so that a failure repeats.
uint64_t Seed();

// Damages well-formed input the ways that outside input goes wrong: bytes flipped, cut, doubled or spliced,
// and, for JSON trees, values of the wrong kind, keys left out, extremes and deep nesting.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : _random(seed) {}

    int Pick(int n) { return static_cast<int>(_random() % static_cast<uint32_t>(n > 0 ? n : 1)); }
    bool OneIn(int n) { return Pick(n) == 0; }
    std::mt19937_64& random() { return _random; }

    // One to four byte-level changes.
    std::string Bytes(std::string text);
    // One to three changes at random nodes of the tree.
    nlohmann::json Tree(nlohmann::json value);
    // A value of a kind and size that no sender means.
    nlohmann::json OddValue();

private:
    void ChangeBytes(std::string& text);
    void ChangeNode(nlohmann::json& node, int depth);

    std::mt19937_64 _random;
};

// Compact JSON text of a tree that may hold text that is not UTF-8 (it goes out as the bytes it is).
std::string Dump(const nlohmann::json& value);

}  // namespace mv8k::sturdiness
