#pragma once

#include <cstdint>

namespace mv8k::race {

// Single to binary16 and back by table look-up. Packing truncates the significand (rounds toward zero),
// which stored records rely on: 2051 packs to 2050, 65520 to 65504, 65536 and more to infinity.
namespace HalfUtils {

uint16_t Pack(float value);
// Exact for every binary16 value, subnormals, signed zeros, infinities and NaNs included.
float Unpack(uint16_t half);

}  // namespace HalfUtils

}  // namespace mv8k::race
