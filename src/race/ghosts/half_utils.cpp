/*
 * Converts floats to 16-bit halves and back with additions and shifts on table entries instead of
 * branches on each value. The tables are built once, on first use, and are constant afterwards.
 */
#include "race/ghosts/half_utils.h"

#include <array>
#include <bit>

namespace mv8k::race::HalfUtils {

namespace {

struct Tables {
    std::array<uint16_t, 512> base{};
    std::array<uint8_t, 512> shift{};
    std::array<uint32_t, 2048> significand{};
    std::array<uint32_t, 64> exponent{};
    std::array<uint16_t, 64> offset{};

    Tables() {
        for (int i = 0; i < 256; ++i) {
            const int e = i - 127;
            uint16_t b;
            uint8_t s;
            // The cases, by unbiased exponent: too small for a half, subnormal, normal, too large,
            // and infinity or NaN. A shift of 24 clears the whole 23-bit significand, leaving a
            // signed zero or infinity.
            if (e < -24) {
                b = 0, s = 24;
            } else if (e < -14) {
                b = static_cast<uint16_t>(0x0400 >> (-e - 14)), s = static_cast<uint8_t>(-e - 1);
            } else if (e <= 15) {
                b = static_cast<uint16_t>((e + 15) << 10), s = 13;
            } else if (e < 128) {
                b = 0x7C00, s = 24;
            } else {
                b = 0x7C00, s = 13;
            }
            base[i] = b;
            base[i | 0x100] = static_cast<uint16_t>(b | 0x8000);
            shift[i] = shift[i | 0x100] = s;
        }
        // Subnormals are shifted until their leading bit reaches bit 23, lowering the exponent
        // each time: i = 1 takes ten shifts and gives 0x33800000, which is 2^-24. Entry 0 stays
        // zero, as this loop would never end for it.
        for (uint32_t i = 1; i < 1024; ++i) {
            uint32_t m = i << 13;
            uint32_t e = 0;
            while (!(m & 0x00800000u)) {
                e -= 0x00800000u;
                m <<= 1;
            }
            significand[i] = (m & ~0x00800000u) | (e + 0x38800000u);
        }
        for (uint32_t i = 1024; i < 2048; ++i) significand[i] = 0x38000000u + ((i - 1024) << 13);
        for (uint32_t i = 1; i < 31; ++i) exponent[i] = i << 23;
        exponent[31] = 0x47800000u;
        exponent[32] = 0x80000000u;
        for (uint32_t i = 33; i < 63; ++i) exponent[i] = 0x80000000u + ((i - 32) << 23);
        exponent[63] = 0xC7800000u;
        for (int i = 0; i < 64; ++i) offset[i] = (i == 0 || i == 32) ? 0 : 1024;
    }
};

const Tables& tables() {
    static const Tables built;
    return built;
}

}  // namespace

// The top nine bits, sign and exponent, select the entry. For 1.0 the index is 127, the base
// 0x3C00 and the significand 0, so the result is 0x3C00.
uint16_t Pack(float value) {
    const Tables& t = tables();
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const uint32_t index = bits >> 23;
    return static_cast<uint16_t>(t.base[index] + ((bits & 0x007FFFFFu) >> t.shift[index]));
}

// For 0x3C00, top is 15 and the sum 0x38000000 + 0x07800000 gives 0x3F800000, which is 1.0.
float Unpack(uint16_t half) {
    const Tables& t = tables();
    const uint32_t top = half >> 10;
    return std::bit_cast<float>(t.significand[t.offset[top] + (half & 0x3FFu)] + t.exponent[top]);
}

}  // namespace mv8k::race::HalfUtils
