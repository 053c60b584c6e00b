/*
 * Turns engine values into text and fills the placeholders of composite strings. Format walks the
 * string and hands each placeholder to AppendItem, which picks the argument, has FormatValue write
 * it by its kind and pads the result to the alignment. FormatValue sends numbers, dates and time
 * spans to their own formatters, and compound values write their components as floats. Date and
 * time patterns share ForEachField, which copies literals and passes on runs of one letter.
 * Malformed composite strings and the formats that BadFormat refuses end in a fault, with no
 * partial text.
 */
#include "engine/core/text/text_format.h"

#include <fmt/format.h>

#include "engine/core/text/internal/format_parts.h"
#include "engine/core/type.h"

namespace mv8k::engine::text {

// Shared with the number formats. It is declared [[noreturn]], so ThrowFault must not come back,
// and the switches that end in it need no return after them.
void internal::BadFormat(std::string_view format) {
    ThrowFault(fmt::format("Format specifier was invalid: \"{}\"", format));
}

namespace {

using internal::BadFormat;

constexpr std::string_view badComposite = "Input string was not in a correct format";
constexpr std::string_view monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view dayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// `digits` leaves out the sign: -5 with two digits gives -05.
std::string Padded(int64_t value, std::size_t digits) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

std::size_t RunLength(std::string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return end - at;
}

// Appends the literal at `at` (a quoted text, an escaped character or a %-prefix); returns the index of its
// last character, or npos when the character is no literal.
std::size_t Literal(std::string_view format, std::size_t at, std::string& text) {
    const char c = format[at];
    if (c == '\'' || c == '"') {
        const auto end = format.find(c, at + 1);
        Check(end != std::string_view::npos, "An unclosed quote in the format \"{}\"", format);
        text.append(format.substr(at + 1, end - at - 1));
        return end;
    }
    if (c == '\\') {
        Check(at + 1 < format.size(), "A format \"{}\" ends with a backslash", format);
        text += format[at + 1];
        return at + 1;
    }
    // The % writes nothing and is skipped, so the letter after it is read as a field: "%d" gives
    // the day alone where "d" is the short date.
    if (c == '%' && format.size() > 1) return at;  // "%d": a single specifier as a custom format
    return std::string_view::npos;
}

// Calls `field(letter, count)` for each run of one pattern letter in `format`; literals go to `text` as they are.
template <class Field>
void ForEachField(std::string_view format, std::string& text, Field&& field) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Literals are appended at once, so `field` must append to the same `text` for the order
        // to hold.
        if (const auto end = Literal(format, i, text); end != std::string_view::npos) {
            i = end;
            continue;
        }
        const std::size_t count = RunLength(format, i);
        field(format[i], count);
        i += count - 1;
    }
}

// f and F digits of the fraction of a second; F drops trailing zeros and, when none are left, a point
// written just before it.
void Fraction(std::string& text, int64_t ticksOfSecond, std::size_t count, bool trim) {
    Check(count <= 7, "More than seven fraction digits");
    // Padding to seven digits first keeps leading zeros: 500000 ticks become 0500000, and three
    // digits of it are 050. Digits past `count` are cut, not rounded.
    std::string digits = Padded(ticksOfSecond, 7).substr(0, count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // With "ss.FFF" a whole second prints as 05, without a bare point after it.
        if (digits.empty() && !text.empty() && text.back() == '.') text.pop_back();
    }
    text += digits;
}

// `count` picks the form: for minus 150 minutes 1 gives -2, 2 gives -02 and 3 gives -02:30. The
// sign is taken off first, or both the hours and the minutes would carry it.
std::string Offset(TimeSpan offset, std::size_t count) {
    const int64_t minutes = offset.ticks / TimeSpan::ticksPerMinute;
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    const std::string sign = minutes < 0 ? "-" : "+";
    if (count == 1) return sign + std::to_string(magnitude / 60);
    if (count == 2) return sign + Padded(magnitude / 60, 2);
    return sign + Padded(magnitude / 60, 2) + ":" + Padded(magnitude % 60, 2);
}

std::string CustomDate(DateTime value, std::string_view format) {
    std::string text;
    // Hours 0 and 12 both read 12, and 13 reads 1.
    const int hour12 = value.hour() % 12 == 0 ? 12 : value.hour() % 12;
    ForEachField(format, text, [&](char c, std::size_t n) {
        switch (c) {
            case 'y':
                // For 2005, y gives 5, yy 05 and yyyy 2005; from three letters on the whole year
                // is padded to the run's length.
                text +=
                    n == 1 ? std::to_string(value.year() % 100) : Padded(n == 2 ? value.year() % 100 : value.year(), n);
                break;
            case 'M':
                text += n >= 4   ? std::string(monthNames[value.month() - 1])
                        : n == 3 ? std::string(monthNames[value.month() - 1].substr(0, 3))
                                 : Padded(value.month(), n);
                break;
            case 'd': {
                // The cast needs dayOfWeek to count from Sunday as 0, the order of dayNames.
                const auto day = dayNames[static_cast<int>(value.dayOfWeek())];
                text += n >= 4 ? std::string(day) : n == 3 ? std::string(day.substr(0, 3)) : Padded(value.day(), n);
                break;
            }
            // Longer runs still give two digits, here and for h, m and s.
            case 'H': text += Padded(value.hour(), std::min<std::size_t>(n, 2)); break;
            case 'h': text += Padded(hour12, std::min<std::size_t>(n, 2)); break;
            case 'm': text += Padded(value.minute(), std::min<std::size_t>(n, 2)); break;
            case 's': text += Padded(value.second(), std::min<std::size_t>(n, 2)); break;
            case 'f':
            case 'F': Fraction(text, value.ticks % TimeSpan::ticksPerSecond, n, c == 'F'); break;
            case 't': text += std::string_view(value.hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2); break;
            case 'g': text += "A.D."; break;
            case 'K':
                // A value that is neither UTC nor local gets no suffix here, while z below writes
                // the local offset for it.
                if (value.kind == DateTimeKind::Utc) text += 'Z';
                if (value.kind == DateTimeKind::Local) text += Offset(value.LocalOffset(), 3);
                break;
            case 'z':
                text += Offset(value.kind == DateTimeKind::Utc ? TimeSpan{} : value.LocalOffset(),
                               std::min<std::size_t>(n, 3));
                break;
            // Separators and letters without a case are copied as they are, such as the T in
            // "yyyy-MM-ddTHH:mm:ss".
            default: text.append(n, c); break;
        }
    });
    return text;
}

std::string CustomTimeSpan(TimeSpan value, std::string_view format) {
    std::string text;
    // Fields show the magnitude alone: a custom pattern gives no sign, so minus 90 minutes and 90
    // minutes print the same.
    const int64_t ticks = value.ticks < 0 ? -value.ticks : value.ticks;
    const TimeSpan span{ticks};
    ForEachField(format, text, [&](char c, std::size_t n) {
        switch (c) {
            case 'd': text += Padded(span.days(), n); break;
            case 'h': text += Padded(span.hours(), std::min<std::size_t>(n, 2)); break;
            case 'm': text += Padded(span.minutes(), std::min<std::size_t>(n, 2)); break;
            case 's': text += Padded(span.seconds(), std::min<std::size_t>(n, 2)); break;
            case 'f':
            case 'F': Fraction(text, ticks % TimeSpan::ticksPerSecond, n, c == 'F'); break;
            // Stricter than dates: separators must be quoted or escaped, as in "hh\:mm", since a
            // bare colon ends here.
            default: BadFormat(format);
        }
    });
    return text;
}

// The components of a colour, vector or rectangle, each with `format`.
std::string Components(std::string_view open, std::initializer_list<std::pair<std::string_view, float>> parts,
                       std::string_view format) {
    // A vector of 1 and 2.5 in F2 gives (1.00, 2.50); a label such as x: goes right before its
    // number.
    std::string text(open);
    bool first = true;
    for (const auto& [label, number] : parts) {
        if (!first) text += ", ";
        text.append(label);
        text += FormatSingle(number, format);
        first = false;
    }
    return text + ")";
}

std::string ObjectText(const Value& value) {
    if (value.isNull()) return "null";
    const Type* type = value.type();
    if (const Handle<EngineObject> object = value.engineObject(); object.isAssigned())
        return fmt::format("{} ({})", object->name(), type ? type->name() : "EngineObject");
    return type ? type->fullName() : "object";
}

std::size_t TextWidth(std::string_view text) {
    std::size_t width = 0;
    // Continuation bytes (10xxxxxx) are not counted, so an accented letter of two bytes has width
    // 1.
    for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8 code points
    return width;
}

// Leaves `at` behind the last digit, so the caller reads on from there. At least one digit must be
// present.
std::size_t ReadNumber(std::string_view item, std::size_t& at) {
    Check(at < item.size() && item[at] >= '0' && item[at] <= '9', "{}", badComposite);
    std::size_t number = 0;
    while (at < item.size() && item[at] >= '0' && item[at] <= '9') {
        number = number * 10 + static_cast<std::size_t>(item[at++] - '0');
        // Tested at each digit: it keeps `number` from overflowing and bounds the padding an
        // alignment can ask for.
        Check(number < 1'000'000, "{}", badComposite);
    }
    return number;
}

void SkipBlanks(std::string_view item, std::size_t& at) {
    while (at < item.size() && item[at] == ' ') ++at;
}

// One placeholder's inside: index[,alignment][:format].
void AppendItem(std::string& result, std::string_view item, std::span<const Value> arguments) {
    // Traced for "0,-8:F2": index 0, alignment -8, format F2; 3.14159 becomes 3.14 and gets four
    // blanks on the right. Blanks are skipped after the index and around the alignment, but not
    // before the index.
    std::size_t at = 0;
    const std::size_t index = ReadNumber(item, at);
    SkipBlanks(item, at);
    int64_t alignment = 0;
    if (at < item.size() && item[at] == ',') {
        ++at;
        SkipBlanks(item, at);
        const bool left = at < item.size() && item[at] == '-';
        if (left) ++at;
        alignment = static_cast<int64_t>(ReadNumber(item, at)) * (left ? -1 : 1);
        SkipBlanks(item, at);
    }
    std::string_view format;
    if (at < item.size()) {
        Check(item[at] == ':', "{}", badComposite);
        // Taken as is, blanks included; "{0:}" gives an empty format, the same as none.
        format = item.substr(at + 1);
    }
    Check(index < arguments.size(), "Index (zero based) must be less than the size of the argument list");
    std::string text = FormatValue(arguments[index], format);
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = TextWidth(text);
    // The alignment is a least width: longer text is not cut.
    if (length < width) {
        if (alignment < 0)
            text.append(width - length, ' ');
        else
            text.insert(0, width - length, ' ');
    }
    result += text;
}

}  // namespace

std::string FormatDate(DateTime value, std::string_view format) {
    if (format.size() == 1) {
        switch (format[0]) {
            case 'O':
            case 'o': return value.ToRoundTripString();
            case 'd': return CustomDate(value, "MM/dd/yyyy");
            case 'D': return CustomDate(value, "dddd, dd MMMM yyyy");
            case 'f': return CustomDate(value, "dddd, dd MMMM yyyy HH:mm");
            case 'F': return CustomDate(value, "dddd, dd MMMM yyyy HH:mm:ss");
            case 'g': return CustomDate(value, "MM/dd/yyyy HH:mm");
            case 'G': return CustomDate(value, "MM/dd/yyyy HH:mm:ss");
            case 'M':
            case 'm': return CustomDate(value, "MMMM dd");
            case 's': return CustomDate(value, "yyyy-MM-ddTHH:mm:ss");
            case 't': return CustomDate(value, "HH:mm");
            case 'T': return CustomDate(value, "HH:mm:ss");
            // The quotes make Z a literal; the time itself is not converted to UTC here.
            case 'u': return CustomDate(value, "yyyy-MM-dd HH:mm:ss'Z'");
            case 'Y':
            case 'y': return CustomDate(value, "yyyy MMMM");
            default: BadFormat(format);
        }
    }
    return format.empty() ? value.ToString() : CustomDate(value, format);
}

std::string FormatTimeSpan(TimeSpan value, std::string_view format) {
    if (format.empty() || format == "c" || format == "t" || format == "T") return value.ToString();
    if (format == "g" || format == "G") {
        const bool full = format == "G";
        const int64_t ticks = value.ticks < 0 ? -value.ticks : value.ticks;
        const TimeSpan span{ticks};
        std::string text = value.ticks < 0 ? "-" : "";
        // For 90 minutes g gives 1:30:00 and G gives 0:01:30:00.0000000.
        if (full || span.days() != 0) text += std::to_string(span.days()) + ":";
        text += (full ? Padded(span.hours(), 2) : std::to_string(span.hours())) + ":" + Padded(span.minutes(), 2) +
                ":" + Padded(span.seconds(), 2) + ".";
        // For g, Fraction also takes back the point written above when the fraction is zero.
        Fraction(text, ticks % TimeSpan::ticksPerSecond, 7, !full);
        return text;
    }
    // One letter alone is no pattern here; a single field is written "%h".
    if (format.size() == 1 && format != "%") BadFormat(format);
    return CustomTimeSpan(value, format);
}

// Bool and Text take no notice of the format, and None gives empty text, which AppendItem still
// pads.
std::string FormatValue(const Value& value, std::string_view format) {
    switch (value.kind()) {
        case Value::Kind::None: return {};
        case Value::Kind::Bool: return value.AsBool() ? "True" : "False";
        case Value::Kind::Int: return FormatInteger(value.AsInt(), format);
        case Value::Kind::Float: return FormatNumber(value.AsFloat(), format);
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::Enum: {
            const EnumValue entry = value.AsEnum();
            // G and F give the entry's name; other formats apply to its number, so D prints the
            // integer.
            if (!format.empty() && format != "G" && format != "g" && format != "F" && format != "f")
                return FormatInteger(entry.value, format);
            return entry.type ? entry.type->EnumName(entry.value) : std::to_string(entry.value);
        }
        case Value::Kind::TimeSpan: return FormatTimeSpan(value.AsTimeSpan(), format);
        case Value::Kind::Date: return FormatDate(value.AsDate(), format);
        case Value::Kind::Color: {
            const Color c = value.AsColor();
            return Components("RGBA(", {{"", c.r}, {"", c.g}, {"", c.b}, {"", c.a}}, format.empty() ? "F3" : format);
        }
        case Value::Kind::Vector2: {
            const auto v = value.AsVector2();
            return Components("(", {{"", v.x}, {"", v.y}}, format.empty() ? "F2" : format);
        }
        case Value::Kind::Vector3: {
            const auto v = value.AsVector3();
            return Components("(", {{"", v.x}, {"", v.y}, {"", v.z}}, format.empty() ? "F2" : format);
        }
        case Value::Kind::Vector4: {
            const auto v = value.AsVector4();
            return Components("(", {{"", v.x}, {"", v.y}, {"", v.z}, {"", v.w}}, format.empty() ? "F2" : format);
        }
        case Value::Kind::Rect: {
            const Rect r = value.AsRect();
            return Components("(", {{"x:", r.x}, {"y:", r.y}, {"width:", r.width}, {"height:", r.height}},
                              format.empty() ? "F2" : format);
        }
        case Value::Kind::Object: return ObjectText(value);
        default: return std::string(KindName(value.kind()));
    }
}

std::string Format(std::string_view composite, std::span<const Value> arguments) {
    std::string result;
    for (std::size_t i = 0; i < composite.size(); ++i) {
        const char c = composite[i];
        if (c == '}') {
            // A closing brace outside a placeholder must be doubled; one alone is a fault.
            Check(i + 1 < composite.size() && composite[i + 1] == '}', "{}", badComposite);
            result += '}';
            ++i;
        } else if (c != '{') {
            result += c;
        } else if (i + 1 < composite.size() && composite[i + 1] == '{') {
            result += '{';
            ++i;
        } else {
            // The first } ends the placeholder, so a format inside it cannot hold a brace, even a
            // doubled or quoted one: "{0:0}}}" reads the format 0 and then an escaped }.
            const auto close = composite.find('}', i + 1);
            Check(close != std::string_view::npos, "{}", badComposite);
            const std::string_view item = composite.substr(i + 1, close - i - 1);
            Check(item.find('{') == std::string_view::npos, "{}", badComposite);
            AppendItem(result, item, arguments);
            i = close;
        }
    }
    return result;
}

}  // namespace mv8k::engine::text
