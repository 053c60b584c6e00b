/*
 * Turns JSON text into JsonValue trees and back. Reading lets nlohmann's event parser drive
 * Builder, which attaches values to the tree as they arrive, with no library document in between.
 * Writing walks the tree recursively; objects go through Hash::ToString, which calls Write for
 * each key and value. Numbers take a round trip through JsonValue::ToText, which uses the
 * NumberText functions here for floats.
 */
#include "foundation/json/json_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text/text_format.h"
#include "engine/core/text/utf.h"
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
        // The key waits in its object's slot until the value arrives. Inside a skipped container
        // the last slot belongs to the enclosing container, whose pending key Close still needs
        // for the null, so it must not be overwritten.
        if (!_skipped) _keys.back() = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(std::make_shared<JsonList>()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool Put(JsonValue value) {
        if (_skipped) return true;
        if (_open.empty()) {
            // With no container open, this is the top-level value.
            root = std::move(value);
        } else if (JsonList* list = _open.back().list()) {
            list->push_back(std::move(value));
        } else {
            _open.back().object()->Set(std::move(_keys.back()), std::move(value));
        }
        return true;
    }
    // A container deeper than maxDepth is passed over whole and reads as null; the rest stays as it is.
    bool Open(JsonValue container) {
        if (_skipped || static_cast<int>(_open.size()) >= maxDepth) {
            ++_skipped;
            return true;
        }
        // The copy shares its Hash or list with the one pushed below, so filling the open
        // container also fills the one in the parent. Put must come first: after the push, the
        // container would be put into itself.
        Put(container);
        _open.push_back(std::move(container));
        // Lists get a slot too, though they leave it unused, so that _keys and _open keep the same
        // length and pop together.
        _keys.emplace_back();
        return true;
    }
    bool Close() {
        // Only the end of the outermost skipped container stores the null. With 512 containers
        // open, "[[1]]" takes the counter through 1, 2, 1, 0 and leaves one null.
        if (_skipped) return --_skipped > 0 || Put(JsonValue());
        _open.pop_back();
        _keys.pop_back();
        return true;
    }

    std::vector<JsonValue> _open;
    std::vector<std::string> _keys;
    int64_t _skipped = 0;  // depth inside a container that is passed over
};

void AppendEscaped(unsigned code, std::string& out) {
    fmt::format_to(std::back_inserter(out), "\\u{:04x}", code);
}

void WriteString(std::string_view text, std::string& out) {
    out += '"';
    for (const char32_t c : engine::Utf::Decode(text)) {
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
        // ToText would give "True" with a capital, which is not JSON.
        case Kind::Bool: out += *value.TryGet<bool>() ? "true" : "false"; break;
        case Kind::Int32:
        case Kind::Int64:
        case Kind::Float32:
        case Kind::Float64: out += value.ToText(); break;
        // ToText returns the bare text, so quotes and escapes have to be added here.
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
    // When parsing fails midway, the part of the tree already built is dropped with the builder.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return {};
    // root is a member of the local builder, so a plain return would copy it instead of moving it.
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
