/*
 * Converts JSON values to the program's types and back. The boolean, double and 64-bit converters
 * take a value stored in exactly their type as it is; other values are rendered with ToText and
 * parsed again, so the text "12" also serves as a number. Single and Int32 narrow the result of
 * the wider converter. The getters hand a converter and a default to JsonBaseUtils::GetValue,
 * which falls back to the default when the key or the conversion fails. Child objects are handed
 * out shared, not copied.
 */
#include "foundation/json/json_values_utils.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace mv8k::foundation {

void JsonBaseUtils::CheckJsonObject(const Hash* object) {
    engine::Check(object != nullptr, "JsonObject can't be null");
}

namespace JsonValuesUtils {

namespace {
// The white space that number and boolean texts may carry around them.
std::string_view Trim(std::string_view text) {
    // The range from '\t' to '\r' also covers line feed, vertical tab and form feed.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, independent of the locale; other bytes must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    text = Trim(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // from_chars takes no leading plus, so it was removed above. A digit must follow it, or "+-5"
    // would pass as -5.
    if (text.empty() || (plus && (text.front() < '0' || text.front() > '9'))) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end must be checked too: "12.5"
    // stops at the point and is refused. A number beyond 64 bits arrives as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseFloat(std::string_view text) {
    text = Trim(text);
    // The names are tried before the scan below, which knows nothing but numerals.
    for (const char* name : {"NaN", "-NaN", "+NaN"})
        if (EqualsIgnoringCase(text, name)) return std::numeric_limits<double>::quiet_NaN();
    for (const char* name : {"Infinity", "+Infinity"})
        if (EqualsIgnoringCase(text, name)) return std::numeric_limits<double>::infinity();
    if (EqualsIgnoringCase(text, "-Infinity")) return -std::numeric_limits<double>::infinity();

    // Keep sign, digits, point and exponent; group separators may follow a digit of the integer part.
    std::string plain;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-') plain += '-';
        ++at;
    }
    // mantissaDigits counts digits on both sides of the point, so "5." and ".5" pass but "."
    // fails. integerDigits counts those before the point and decides whether a comma may follow.
    int mantissaDigits = 0, integerDigits = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            plain += c;
            ++mantissaDigits;
            ++integerDigits;
        } else if (c != ',' || integerDigits == 0) {
            break;
        }
    }
    if (at < text.size() && text[at] == '.') {
        plain += text[at++];
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++mantissaDigits) plain += text[at];
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        plain += 'e';
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) plain += text[at++];
        const std::size_t digits = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) plain += text[at];
        // An exponent needs at least one digit, so "1e" and "1e+" are refused.
        if (at == digits) return std::nullopt;
    }
    // Whatever the scan did not consume, such as a unit or a second point, makes the whole text
    // invalid.
    if (at != text.size()) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large is an infinity and too small zero, as the invariant parse gives them.
        const auto e = plain.find('e');
        const bool large = e != std::string::npos && plain[e + 1] != '-';
        const bool negative = plain.front() == '-';
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

template <class T>
T GetWith(const std::shared_ptr<Hash>& object, bool (*convert)(const JsonValue&, T&), std::string_view key,
          T defaultValue) {
    // T is named explicitly because it can't be deduced from a plain function pointer where a
    // std::function is expected.
    return JsonBaseUtils::GetValue<T>(object, convert, key, std::move(defaultValue));
}
}  // namespace

bool ConvertToString(const JsonValue& value, std::string& result) {
    // Anything but null converts: a number gives its digits, a boolean "True" or "False", an
    // object its JSON text.
    result = value.ToText();
    return !value.isNull();
}

bool ConvertToBoolean(const JsonValue& value, bool& result) {
    result = false;
    if (const bool* stored = value.TryGet<bool>()) {
        result = *stored;
        return true;
    }
    if (value.isNull()) return false;
    const std::string text = value.ToText();
    std::string_view trimmed = Trim(text);
    while (!trimmed.empty() && trimmed.back() == '\0') trimmed.remove_suffix(1);
    // The result alone can't tell "False" from unreadable text, so the return value does. Numbers
    // are no booleans here: 1 becomes "1" and fails.
    result = EqualsIgnoringCase(trimmed, "True");
    return result || EqualsIgnoringCase(trimmed, "False");
}

bool ConvertToDouble(const JsonValue& value, double& result) {
    result = 0;
    if (const double* stored = value.TryGet<double>()) {
        result = *stored;
        return true;
    }
    if (value.isNull()) return false;
    // Integers and 32-bit floats come this way too. A stored 0.1f becomes "0.1" and then the
    // double nearest 0.1, not the widened float 0.10000000149.
    const auto parsed = ParseFloat(value.ToText());
    if (parsed) result = *parsed;
    return parsed.has_value();
}

bool ConvertToInt64(const JsonValue& value, int64_t& result) {
    result = 0;
    if (const int64_t* stored = value.TryGet<int64_t>()) {
        result = *stored;
        return true;
    }
    if (value.isNull()) return false;
    // A stored float passes if its text is a plain integer; 2.5 becomes "2.5" and fails.
    const auto parsed = ParseInteger(value.ToText());
    if (parsed) result = *parsed;
    return parsed.has_value();
}

bool ConvertToSingle(const JsonValue& value, float& result) {
    double wide = 0;
    const bool converted = ConvertToDouble(value, wide);
    result = converted ? static_cast<float>(wide) : 0.0f;
    return converted;
}

bool ConvertToInt32(const JsonValue& value, int32_t& result) {
    int64_t wide = 0;
    const bool converted = ConvertToInt64(value, wide);
    // Keeps the low 32 bits and still reports success: 4294967297 gives 1, and 2147483648 gives
    // -2147483648. Going through the unsigned types makes the wrap explicit.
    result = converted ? static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(wide))) : 0;
    return converted;
}

bool ConvertToDateTime(const JsonValue& value, engine::DateTime& result) {
    result = {};
    if (value.isNull()) return false;
    const auto parsed = engine::DateTime::Parse(value.ToText());
    if (parsed) result = *parsed;
    return parsed.has_value();
}

bool ConvertFromDateTime(const engine::DateTime& value, JsonValue& result) {
    // JSON has no date type, so the date is stored as text, which ConvertToDateTime hands to the
    // date parser.
    result = value.ToRoundTripString();
    return true;
}

bool ConvertFromVector3(const glm::vec3& value, JsonValue& result) {
    // The components are stored as 32-bit floats in the order x, y, z, so they are written with up
    // to 7 significant digits.
    result = JsonList{value.x, value.y, value.z};
    return true;
}

std::string GetString(const std::shared_ptr<Hash>& object, std::string_view key, std::string defaultValue) {
    return GetWith(object, &ConvertToString, key, std::move(defaultValue));
}

bool GetBool(const std::shared_ptr<Hash>& object, std::string_view key, bool defaultValue) {
    return GetWith(object, &ConvertToBoolean, key, defaultValue);
}

float GetSingle(const std::shared_ptr<Hash>& object, std::string_view key, float defaultValue) {
    return GetWith(object, &ConvertToSingle, key, defaultValue);
}

int32_t GetInt32(const std::shared_ptr<Hash>& object, std::string_view key, int32_t defaultValue) {
    return GetWith(object, &ConvertToInt32, key, defaultValue);
}

engine::DateTime GetDateTime(const std::shared_ptr<Hash>& object, std::string_view key, engine::DateTime defaultValue) {
    return GetWith(object, &ConvertToDateTime, key, defaultValue);
}

void Set(const std::shared_ptr<Hash>& object, std::string key, engine::DateTime value) {
    // The null at the end would be stored if the conversion failed; ConvertFromDateTime always
    // succeeds, so it is not used.
    JsonBaseUtils::Set<engine::DateTime>(object, &ConvertFromDateTime, std::move(key), value, JsonValue());
}

void Set(const std::shared_ptr<Hash>& object, std::string key, glm::vec3 value) {
    JsonBaseUtils::Set<glm::vec3>(object, &ConvertFromVector3, std::move(key), value, JsonValue());
}

std::shared_ptr<Hash> GetChild(const std::shared_ptr<Hash>& object, std::string_view key,
                               std::shared_ptr<Hash> defaultValue) {
    std::shared_ptr<Hash> child;
    // The cast is exact: text that contains JSON is not parsed into a child. The default is
    // returned without being stored in the parent.
    JsonBaseUtils::TryGetAndCast(object, key, child, std::move(defaultValue));
    return child;
}

std::shared_ptr<Hash> GetChildOrCreate(const std::shared_ptr<Hash>& object, std::string key) {
    JsonBaseUtils::CheckJsonObject(object);
    // A key that holds something other than an object, null included, falls through, and its value
    // is replaced by the new child at the same position.
    if (const JsonValue* stored = object->Find(key))
        if (const auto* child = stored->TryGet<std::shared_ptr<Hash>>()) return *child;
    auto child = CreateEmpty(object);
    // The stored value shares the child's pointer, so what the caller later adds to the child
    // appears in the parent.
    Set(object, std::move(key), JsonValue(child));
    return child;
}

std::shared_ptr<Hash> CreateEmpty(const std::shared_ptr<Hash>& object) {
    // The argument is checked but not linked to the new object; attaching it is up to the caller,
    // as GetChildOrCreate does.
    JsonBaseUtils::CheckJsonObject(object);
    return std::make_shared<Hash>();
}

}  // namespace JsonValuesUtils
}  // namespace mv8k::foundation
