/*
 * Copies the text byte by byte between two quotes, so bytes of UTF-8 sequences pass through
 * unchanged.
 */
#include "drive/json_text.h"

#include <fmt/format.h>

namespace mv8k::drive {

std::string JsonText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Without the cast, bytes from 0x80 up would be negative where char is signed and
                // be escaped as control characters.
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    return out + "\"";
}

}  // namespace mv8k::drive
