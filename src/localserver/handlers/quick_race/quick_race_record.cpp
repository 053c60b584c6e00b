/*
 * Checks what a race result claims, in two independent stages. ReadRaceInputs tests the kinds and
 * ranges of the JSON fields without looking inside the record. IsRideOfLevel has CheckGhostRecord
 * turn the base64 into bytes, walk the frames and sum them up, then compares the summary with the
 * level's bounds and the reported time. A fault at any point gives no result rather than a partial
 * one, and no state is kept between calls.
 */
#include "localserver/handlers/quick_race/quick_race_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace mv8k::localserver {
namespace {

constexpr uint8_t recordVersion = 2;
// Two halves, the full float at offset 4, then six more halves from offset 8: 4 + 4 + 12 = 20.
constexpr std::size_t frameBytes = 20;
constexpr std::size_t headerBytes = 5;

// The value 0 to 63 of a base64 character, or -1 for any other, '=' included; Decode handles
// padding before it asks.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict base64: whole groups of four, padding only at the end, nothing in the bits that it leaves out.
std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            int value = 0;
            // '=' counts only in the last two places of the last group, and once one is seen
            // nothing but '=' may follow. Its value stays 0, so the group still shifts by a full
            // 24 bits.
            if (c == '=' && last && k >= 2)
                ++padding;
            else if (padding > 0 || (value = Sextet(c)) < 0)
                return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(value);
        }
        // "QQ==" gives the group 0x410000, whose low 16 bits are zero, and decodes to 0x41; "QR=="
        // gives 0x411000 and is refused. So each byte sequence has just one accepted text.
        if (group & ~(0xffffffu << (8 * padding))) return std::nullopt;  // bits beside the padding are zero
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

uint16_t Half(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

// binary16 with the exponent all ones is an infinity or NaN.
bool FiniteHalf(const uint8_t* at) {
    return (Half(at) & 0x7c00) != 0x7c00;
}

// Expects a finite half, which FiniteFrame has checked before. An exponent of 0 means a subnormal
// without the implicit 1024; otherwise 0x3c00, with exponent 15, gives 1024 · 2^-10 = 1.
float HalfValue(uint16_t half) {
    const int exponent = half >> 10 & 0x1f;
    const float significand = static_cast<float>(half & 0x3ff);
    const float magnitude =
        exponent == 0 ? std::ldexp(significand, -24) : std::ldexp(1024 + significand, exponent - 25);
    return half & 0x8000 ? -magnitude : magnitude;
}

// The spacing of binary16 values at `value` (>= 0): how far a time may have been truncated.
float HalfStep(float value) {
    int exponent = 0;
    std::frexp(value, &exponent);  // value = m·2^exponent, m in [0.5, 1)
    // At 100 s the exponent is 7 and the step 2^-4 = 0.0625 s; at 3600 s it is already 2 s. The
    // floor of -24 is the spacing of the subnormals.
    return std::ldexp(1.0f, std::max(exponent - 11, -24));
}

float Along(const uint8_t* frame) {
    float along = 0;
    // Copied, not read through a float pointer, because frames start at odd addresses after the
    // 5-byte header.
    std::memcpy(&along, frame + 4, sizeof along);  // little-endian, as every machine we build for
    return along;
}

bool FiniteFrame(const uint8_t* frame) {
    // Offsets 4 and 6 are left out: they are the two halves of the full float, which is tested on
    // its own.
    for (std::size_t offset : {0, 2, 8, 10, 12, 14, 16, 18})
        if (!FiniteHalf(frame + offset)) return false;
    return std::isfinite(Along(frame));
}

}  // namespace

std::optional<GhostRecordSummary> CheckGhostRecord(std::string_view base64) {
    // Tested before decoding, so that an oversized text costs no allocation.
    if (base64.size() > maxGhostRecordText) return std::nullopt;
    const std::optional<std::vector<uint8_t>> bytes = Decode(base64);
    if (!bytes || bytes->size() < headerBytes || (*bytes)[0] != recordVersion) return std::nullopt;
    const uint8_t* data = bytes->data();
    // Put together unsigned and then made signed, so a count with its top bit set turns negative
    // and fails the test for two frames.
    const int64_t count = static_cast<int32_t>(data[1] | data[2] << 8 | data[3] << 16 | uint32_t{data[4]} << 24);
    // The size must match exactly, 45 bytes for two frames; this keeps the loop below inside the
    // buffer.
    if (count < 2 || bytes->size() != headerBytes + static_cast<std::size_t>(count) * frameBytes) return std::nullopt;
    GhostRecordSummary summary{static_cast<int>(count)};
    const uint8_t* previous = nullptr;
    for (int64_t i = 0; i < count; ++i) {
        const uint8_t* frame = data + headerBytes + i * frameBytes;
        if (!FiniteFrame(frame)) return std::nullopt;
        const float time = HalfValue(Half(frame));
        // Here `duration` still holds the previous frame's time. It starts at 0, so a negative
        // first time is refused too, while equal times pass.
        if (time < summary.duration) return std::nullopt;
        if (previous) {
            const float distance =
                std::hypot(HalfValue(Half(frame + 2)) - HalfValue(Half(previous + 2)), Along(frame) - Along(previous));
            // The added step keeps the divisor above zero when two frames share a time: 0.5 m
            // apart, both at 100 s, they count as 0.5 / 0.0625 = 8 m/s. `duration` must be updated
            // only after this.
            const float elapsed = time - summary.duration + HalfStep(time);
            summary.topSpeed = std::max(summary.topSpeed, distance / elapsed);
        }
        summary.duration = time;
        previous = frame;
    }
    summary.start = Along(data + headerBytes);
    summary.end = Along(previous);
    return summary;
}

bool IsRideOfLevel(std::string_view base64, double time, const RideBounds& bounds) {
    constexpr double startReach = 5;    // m from the start gate where the bike stands at the start
    constexpr double finishReach = 3;   // m before the finish gate where the bike's root is when it finishes
    constexpr double timeSlack = 0.05;  // s between the reported time and the last frame's, besides rounding
    const std::optional<GhostRecordSummary> record = CheckGhostRecord(base64);
    // The start may lie on either side of the gate, but the end has only a lower bound: with the
    // finish at 800 m, 797 m is enough. A reported time of 100 s may differ from the last frame's
    // by 0.0625 + 0.05 s.
    return record && std::fabs(record->start) <= startReach && record->end >= bounds.finish - finishReach &&
           record->topSpeed <= bounds.maxSpeed &&
           std::fabs(record->duration - time) <= HalfStep(static_cast<float>(time)) + timeSlack;
}

std::optional<RaceInputs> ReadRaceInputs(const nlohmann::json& input) {
    const auto time = input.find("time");
    const auto progress = input.find("raceProgress");
    const auto bonuses = input.find("collectedBonuses");
    const auto record = input.find("record");
    // The kinds are tested first because get<>() throws on a wrong one.
    if (time == input.end() || !time->is_number() || progress == input.end() || !progress->is_number() ||
        bonuses == input.end() || !bonuses->is_number_integer() || record == input.end() || !record->is_string())
        return std::nullopt;
    RaceInputs inputs{time->get<double>(), progress->get<double>(), bonuses->get<int64_t>(),
                      record->get<std::string>()};
    // NaN fails every comparison and would slip through the range tests, hence the separate
    // isfinite checks.
    if (!std::isfinite(inputs.time) || inputs.time < 0 || inputs.time > maxRaceSeconds ||
        !std::isfinite(inputs.progress) || inputs.progress < 0 || inputs.progress > 1 || inputs.bonuses < 0)
        return std::nullopt;
    return inputs;
}

}  // namespace mv8k::localserver
