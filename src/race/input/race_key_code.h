#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mv8k::race {

// The five logical keys of the race and their codes. Codes live in memory only.
namespace RaceKeyCode {

inline constexpr std::string_view ThrottleName = "throttle";
inline constexpr std::string_view BrakeName = "brake";
inline constexpr std::string_view TiltLeftName = "tiltLeft";
inline constexpr std::string_view TiltRightName = "tiltRight";
inline constexpr std::string_view JumpName = "jump";

// The case-insensitive ordinal hash of a key name: "Throttle" and "throttle" give one code.
int32_t GetItemCode(std::string_view name);

int32_t Throttle();
int32_t Brake();
int32_t TiltLeft();
int32_t TiltRight();
int32_t Jump();

inline constexpr std::array<std::string_view, 5> allCodeNames = {ThrottleName, BrakeName, TiltLeftName, TiltRightName,
                                                                 JumpName};
// The codes of allCodeNames, in that order.
const std::array<int32_t, 5>& allCodes();

}  // namespace RaceKeyCode

}  // namespace mv8k::race
