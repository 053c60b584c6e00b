#include "foundation/json/json_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text_format.h"
#include "foundation/json/hash.h"

namespace mv8k::foundation::JsonText {

namespace {

// Fills values from the parser's events. Each container is attached to its parent when it opens.
class Builder {
public:
    using json = nlohmann::json;

    JsonValue root;

    bool null() { return Put(JsonValue()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(json::number_integer_t value) { return Put(static_cast<int64_t>(value)); }
    // Above the signed 64-bit range an integer reads as a float rather than as nothing.
    bool number_unsigned(json::number_unsigned_t value) {
        if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Put(static_cast<int64_t>(value));
        return Put(static_cast<double>(value));
    }
    bool number_float(json::number_float_t value, const json::string_t&) { return Put(static_cast<double>(value)); }
    bool string(json::string_t& value) { return Put(std::move(value)); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(std::make_shared<Hash>()); }
    bool key(json::string_t& key) {
        _keys.back() = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(std::make_shared<JsonList>()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool Put(JsonValue value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (JsonList* list = _open.back().list()) {
            list->push_back(std::move(value));
        } else {
            _open.back().object()->Set(std::move(_keys.back()), std::move(value));
        }
        return true;
    }
    bool Open(JsonValue container) {
        if (static_cast<int>(_open.size()) >= maxDepth) return false;
        Put(container);
        _open.push_back(std::move(container));
        _keys.emplace_back();
        return true;
    }
    bool Close() {
        _open.pop_back();
        _keys.pop_back();
        return true;
    }

    std::vector<JsonValue> _open;
    std::vector<std::string> _keys;
};

void AppendEscaped(unsigned code, std::string& out) {
    fmt::format_to(std::back_inserter(out), "\\u{:04x}", code);
}

// One code point from UTF-8; a broken sequence gives U+FFFD for its first byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = length > 0 && at + static_cast<std::size_t>(length) <= text.size();
    for (int i = 1; valid && i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        valid = (next & 0xC0) == 0x80;
        code = (code << 6) | (next & 0x3F);
    }
    if (!valid || code > 0x10FFFF) {
        ++at;
        return 0xFFFD;
    }
    at += static_cast<std::size_t>(length);
    return code;
}

void WriteString(std::string_view text, std::string& out) {
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c >= 32 && c <= 126) {
                    out += static_cast<char>(c);
                } else if (c > 0xFFFF) {  // as the two halves of a UTF-16 pair
                    AppendEscaped(0xD800 + ((c - 0x10000) >> 10), out);
                    AppendEscaped(0xDC00 + ((c - 0x10000) & 0x3FF), out);
                } else {
                    AppendEscaped(c, out);
                }
        }
    }
    out += '"';
}

void WriteValue(const JsonValue& value, std::string& out) {
    using Kind = JsonValue::Kind;
    switch (value.kind()) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += *value.TryGet<bool>() ? "true" : "false"; break;
        case Kind::Int32:
        case Kind::Int64:
        case Kind::Float32:
        case Kind::Float64: out += value.ToText(); break;
        case Kind::Text: WriteString(*value.TryGet<std::string>(), out); break;
        case Kind::Object: out += value.object()->ToString(); break;
        case Kind::List: {
            out += '[';
            bool first = true;
            for (const JsonValue& element : *value.list()) {
                if (!first) out += ',';
                first = false;
                WriteValue(element, out);
            }
            out += ']';
            break;
        }
    }
}

}  // namespace

JsonValue Read(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return {};
    return std::move(builder.root);
}

std::string Write(const JsonValue& value) {
    std::string out;
    WriteValue(value, out);
    return out;
}

std::string NumberText(double value) {
    return engine::text::FormatNumber(value, "G15");
}

std::string NumberText(float value) {
    return engine::text::FormatSingle(value, "G7");
}

}  // namespace mv8k::foundation::JsonText
