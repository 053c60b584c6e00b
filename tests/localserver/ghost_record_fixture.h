#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace mv8k::localserver {

inline std::string Base64(const std::vector<uint8_t>& bytes) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        uint32_t group = bytes[i] << 16;
        if (left > 1) group |= bytes[i + 1] << 8;
        if (left > 2) group |= bytes[i + 2];
        text += alphabet[group >> 18 & 63];
        text += alphabet[group >> 12 & 63];
        text += left > 1 ? alphabet[group >> 6 & 63] : '=';
        text += left > 2 ? alphabet[group & 63] : '=';
    }
    return text;
}

// binary16 of a value in the normal range or 0, the significand truncated.
inline uint16_t Half(float value) {
    if (value == 0) return 0;
    int exponent = 0;
    const float significand = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
    const auto bits = static_cast<uint16_t>((exponent + 14) << 10 | (static_cast<int>(significand * 2048) & 0x3ff));
    return value < 0 ? bits | 0x8000 : bits;
}

inline void PutHalf(std::vector<uint8_t>& bytes, uint16_t half) {
    bytes.push_back(static_cast<uint8_t>(half));
    bytes.push_back(static_cast<uint8_t>(half >> 8));
}

inline constexpr float rideLength = 300;  // m: beyond the finish of every level

// A ride of `seconds` over `length` m in the race's ghost format, four frames a second and one at the end;
// `times` replaces the frame times.
inline std::vector<uint8_t> RecordBytes(float seconds, std::vector<float> times = {}, float length = rideLength) {
    if (times.empty()) {
        for (float t = 0; t < seconds; t += 0.25f) times.push_back(t);
        times.push_back(seconds);
    }
    std::vector<uint8_t> bytes{2};
    const auto count = static_cast<uint32_t>(times.size());
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(count >> (8 * i)));
    for (const float time : times) {
        PutHalf(bytes, Half(time));
        PutHalf(bytes, Half(1));
        const float along = seconds > 0 ? length * time / seconds : 0;
        uint8_t raw[4];
        std::memcpy(raw, &along, 4);
        bytes.insert(bytes.end(), raw, raw + 4);
        for (int k = 0; k < 6; ++k) PutHalf(bytes, Half(k == 0 ? 2 : 0.5f));
    }
    return bytes;
}

inline std::string Record(float seconds) {
    return Base64(RecordBytes(seconds));
}

}  // namespace mv8k::localserver
