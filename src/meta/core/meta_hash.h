#pragma once

#include <cstdint>
#include <string_view>

namespace mv8k::meta::MetaHash {

// h × 31 + 16337 + v in wrapping 32-bit arithmetic: the merge of state and remark hashes.
constexpr int32_t Merge(int32_t hash, int32_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(hash) * 31u + 16337u + static_cast<uint32_t>(value));
}

}  // namespace mv8k::meta::MetaHash
