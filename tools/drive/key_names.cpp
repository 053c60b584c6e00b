/*
 * Translates script names to engine keys, and engine keys to X11 key symbols. A table holds the
 * keys whose names follow no pattern; letters, digits and function keys are computed from their
 * distance to the first key of their run. Both directions try the table first, and an unknown name
 * or key gives an empty result that the caller must check.
 */
#include "drive/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace mv8k::drive {

namespace {
using engine::Key;

struct KeyName {
    std::string_view name;
    Key key;
    std::string_view desktop;  // X11 key symbol
};

// Return has two rows, so scripts may say either name. Lookup by key stops at the first, and both
// rows give the same symbol.
constexpr std::array named{
    KeyName{"Space", Key::Space, "space"},
    KeyName{"Return", Key::Return, "Return"},
    KeyName{"Enter", Key::Return, "Return"},
    KeyName{"Escape", Key::Escape, "Escape"},
    KeyName{"Backspace", Key::Backspace, "BackSpace"},
    KeyName{"Tab", Key::Tab, "Tab"},
    KeyName{"Delete", Key::Delete, "Delete"},
    KeyName{"Home", Key::Home, "Home"},
    KeyName{"End", Key::End, "End"},
    KeyName{"PageUp", Key::PageUp, "Prior"},
    KeyName{"PageDown", Key::PageDown, "Next"},
    KeyName{"Left", Key::Left, "Left"},
    KeyName{"Right", Key::Right, "Right"},
    KeyName{"Up", Key::Up, "Up"},
    KeyName{"Down", Key::Down, "Down"},
    KeyName{"LeftShift", Key::LeftShift, "Shift_L"},
    KeyName{"RightShift", Key::RightShift, "Shift_R"},
    KeyName{"LeftControl", Key::LeftControl, "Control_L"},
    KeyName{"RightControl", Key::RightControl, "Control_R"},
    KeyName{"LeftAlt", Key::LeftAlt, "Alt_L"},
    KeyName{"RightAlt", Key::RightAlt, "Alt_R"},
};

constexpr std::array<std::string_view, 12> functionKeys{"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                        "F7", "F8", "F9", "F10", "F11", "F12"};
constexpr std::array<std::string_view, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";

bool SameName(std::string_view a, std::string_view b) {
    // The form with both ends also compares lengths, so F1 does not match F12. The casts are
    // needed because tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

Key Offset(Key first, std::size_t index) {
    // Relies on Key holding each run in order and without gaps: A plus 2 has to be C.
    return static_cast<Key>(static_cast<std::size_t>(first) + index);
}
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& entry : named)
        if (SameName(entry.name, name)) return entry.key;
    if (name.size() == 1) {
        // Lowered first because `letters` holds small letters only: "C" becomes "c", found at 2,
        // which gives Key::C.
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        if (const auto at = letters.find(c); at != std::string_view::npos) return Offset(Key::A, at);
        if (c >= '0' && c <= '9') return Offset(Key::Digit0, static_cast<std::size_t>(c - '0'));
    }
    for (std::size_t i = 0; i < functionKeys.size(); ++i)
        if (SameName(functionKeys[i], name)) return Offset(Key::F1, i);
    return std::nullopt;
}

std::string_view DesktopKeyName(Key key) {
    for (const auto& entry : named)
        if (entry.key == key) return entry.desktop;
    const auto index = static_cast<std::size_t>(key);
    // The views point into constants and stay valid. A letter's view is one character inside
    // `letters` with no terminator behind it, so it must be read by its length.
    if (key >= Key::A && key <= Key::Z) return letters.substr(index - static_cast<std::size_t>(Key::A), 1);
    if (key >= Key::Digit0 && key <= Key::Digit9) return digits[index - static_cast<std::size_t>(Key::Digit0)];
    if (key >= Key::F1 && key <= Key::F12) return functionKeys[index - static_cast<std::size_t>(Key::F1)];
    return {};
}

}  // namespace mv8k::drive
