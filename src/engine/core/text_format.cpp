/*
 * Fills a composite text by copying literal characters and replacing each numbered item with the
 * plain text of its argument. Format scans once from left to right and hands each item's value to
 * FormatValue, which picks the text by the value's kind. An item it cannot read, or an index
 * without an argument, ends the call through ThrowFault and the partial result is lost.
 */
#include "engine/core/text_format.h"

#include <fmt/format.h>

#include "engine/core/type.h"

namespace mv8k::engine::text {

std::string FormatValue(const Value& value, std::string_view format) {
    (void)format;
    switch (value.kind()) {
        case Value::Kind::None: return {};
        case Value::Kind::Bool: return value.AsBool() ? "True" : "False";
        case Value::Kind::Int: return std::to_string(value.AsInt());
        case Value::Kind::Float: return fmt::format("{}", value.AsFloat());
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::Enum: {
            const EnumValue entry = value.AsEnum();
            // An enum value without a type has no names to look up, so its number is written.
            return entry.type ? entry.type->EnumName(entry.value) : std::to_string(entry.value);
        }
        default: return std::string(KindName(value.kind()));
    }
}

std::string Format(std::string_view composite, std::span<const Value> arguments) {
    std::string result;
    for (std::size_t i = 0; i < composite.size(); ++i) {
        const char c = composite[i];
        // Doubled braces are tested before items, so "{{0}}" comes out as the literal "{0}".
        if ((c == '{' || c == '}') && i + 1 < composite.size() && composite[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        if (c != '{') {
            result += c;
            continue;
        }
        const auto close = composite.find('}', i);
        if (close == std::string_view::npos) ThrowFault("Input string was not in a correct format");
        std::string_view item = composite.substr(i + 1, close - i - 1);
        std::string_view format;
        // Only the first colon splits, so "{0:HH:mm}" has index 0 and format "HH:mm".
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        std::size_t index = 0;
        for (char digit : item) {
            if (digit < '0' || digit > '9') ThrowFault("Input string was not in a correct format");
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (index >= arguments.size()) ThrowFault("Index (zero based) must be less than the size of the argument list");
        result += FormatValue(arguments[index], format);
        // The loop's own ++i then steps past the closing brace.
        i = close;
    }
    return result;
}

}  // namespace mv8k::engine::text
