/*
 * Names the axes a layout can run along and tests whether a mode includes one; Both passes both
 * tests, None neither.
 */
#pragma once

#include <cstdint>

namespace mv8k::uikit::UILayoutDirection {

enum class Mode : int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

constexpr bool IsHorizontal(Mode mode) {
    return mode == Mode::Horizontal || mode == Mode::Both;
}
constexpr bool IsVertical(Mode mode) {
    return mode == Mode::Vertical || mode == Mode::Both;
}

}  // namespace mv8k::uikit::UILayoutDirection
