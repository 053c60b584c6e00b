#pragma once

#include <optional>
#include <string_view>

#include "engine/input/input.h"

namespace mv8k::drive {

// Keys by the names that scripts use: A to Z, 0 to 9, Up, Down, Left, Right, Space, Return, Escape, Backspace,
// Tab, Delete, Home, End, PageUp, PageDown, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
// F1 to F12. Case does not matter.
std::optional<engine::Key> KeyFromName(std::string_view name);
// The name of the key as the desktop's tools know it, for real key events.
std::string_view DesktopKeyName(engine::Key key);

}  // namespace mv8k::drive
