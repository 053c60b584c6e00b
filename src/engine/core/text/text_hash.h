#pragma once

#include <cstdint>
#include <string_view>

namespace mv8k::engine {

// How a text hash treats ASCII letters: as they stand, or folded to one case first. Other bytes stay.
enum class HashCase { Exact, Lower, Upper };

// The 32-bit FNV-1a hash of the bytes of `text`, wrapping in uint32_t. Stable across runs and machines.
constexpr uint32_t HashText(std::string_view text, HashCase letters = HashCase::Exact) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (letters == HashCase::Lower && byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte + 32);
        if (letters == HashCase::Upper && byte >= 'a' && byte <= 'z') byte = static_cast<unsigned char>(byte - 32);
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

}  // namespace mv8k::engine
