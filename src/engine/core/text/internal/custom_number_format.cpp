/*
 * Writes a decimal number through a custom pattern. CustomNumber splits the format into sections,
 * picks one by the number's sign and by whether it rounds to zero, and has a CustomFormat print
 * it. The constructor scans the section once to count places, commas and percent signs; Write then
 * scales and rounds the digits by those counts, and Emit goes through the section again to put
 * digits and literals in place. Both passes use Tokens, so they agree on what is a placeholder.
 */
#include <array>

#include "engine/core/text/internal/format_parts.h"

namespace mv8k::engine::text::internal {
namespace {

// The custom formats: digit placeholders 0 and #, the point, commas for groups (between placeholders) or for
// dividing by 1000 (just before the point), %, exponents E+0 and e-00, quoted or escaped literals, and up to
// three sections for positive, negative and zero numbers.
class CustomFormat {
public:
    explicit CustomFormat(std::string_view section) : _section(section) { Scan(); }

    // Traced for 1234.5 (digits 12345, scale 4) in "#,##0.00": integer becomes 1234, fraction 50,
    // and Emit gives 1,234.50.
    std::string Write(Decimal number, bool withSign) const {
        // Each % moves the point two places right and each dividing comma three left: 1234567 in
        // "0,," goes from scale 7 to 1 and prints 1. Zero has no digits to move and keeps its
        // scale.
        number.scale += number.isZero() ? 0 : 2 * _percents - 3 * _dividingCommas;
        int exponent = 0;
        if (_exponentDigits > 0) {
            const int integer = std::max(_integerPlaces, 1);
            number.Round(integer + _fractionPlaces);
            // Read after rounding, which may carry: in "0.00E+0" 9996 rounds to 10000, so the
            // scale is 5 and the exponent 4, for 1.00E+4.
            exponent = number.isZero() ? 0 : number.scale - integer;
            if (!number.isZero()) number.scale = integer;
        } else {
            number.Round(number.scale + _fractionPlaces);
        }
        std::string integer;
        for (int i = 0; i < number.scale; ++i) integer += number.At(i);
        if (static_cast<int>(integer.size()) < _minIntegerDigits)
            integer.insert(0, static_cast<std::size_t>(_minIntegerDigits) - integer.size(), '0');
        std::string fraction;
        // At gives 0 outside the digits, so 0.005 (digit 5, scale -2) reads as 005 with three
        // places.
        for (int i = 0; i < _fractionPlaces; ++i) fraction += number.At(number.scale + i);
        while (static_cast<int>(fraction.size()) > _minFractionDigits && fraction.back() == '0') fraction.pop_back();
        // The sign is decided on the rounded number, so -0.001 in "0.00" prints 0.00.
        std::string text = withSign && number.negative && !number.isZero() ? "-" : "";
        Emit(text, integer, fraction, exponent);
        return text;
    }

    // Repeats the scaling and rounding of Write on its own copy; the two must stay alike, or a
    // number could print as zero without taking the zero section.
    bool RoundsToZero(Decimal number) const {
        number.scale += number.isZero() ? 0 : 2 * _percents - 3 * _dividingCommas;
        number.Round(_exponentDigits > 0 ? std::max(_integerPlaces, 1) + _fractionPlaces
                                         : number.scale + _fractionPlaces);
        return number.isZero();
    }

private:
    // Calls `visit(kind, at, length)` for each token: '0' a placeholder, '.', ',', '%', 'E' an exponent,
    // 'L' literal text (`at` and `length` give it, quotes and escapes removed by the caller).
    template <class Visit>
    void Tokens(Visit visit) const {
        const std::string_view s = _section;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '0' || c == '#') {
                visit(c, i, 1);
            } else if (c == '.' || c == ',' || c == '%') {
                visit(c, i, 1);
            } else if (c == '\'' || c == '"') {
                const auto end = s.find(c, i + 1);
                // An unclosed quote runs to the end of the section.
                const std::size_t stop = end == std::string_view::npos ? s.size() : end;
                visit('L', i + 1, stop - i - 1);
                i = stop;
            } else if (c == '\\') {
                if (i + 1 < s.size()) visit('L', ++i, 1);
            } else if ((c == 'E' || c == 'e') && ExponentLength(i) > 0) {
                visit('E', i, ExponentLength(i));
                i += ExponentLength(i) - 1;
            } else {
                visit('L', i, 1);
            }
        }
    }

    // The length of an exponent at `at`, letter and sign included, or 0 when no zero follows:
    // "E+00" gives 4, while the E of "E+x" is plain text.
    std::size_t ExponentLength(std::size_t at) const {
        std::size_t i = at + 1;
        if (i < _section.size() && (_section[i] == '+' || _section[i] == '-')) ++i;
        const std::size_t zeros = i;
        while (i < _section.size() && _section[i] == '0') ++i;
        return i > zeros ? i - at : 0;
    }

    void Scan() {
        bool inFraction = false;
        int commaRun = 0;
        Tokens([&](char kind, std::size_t at, std::size_t length) {
            if (_exponentDigits > 0 && kind != 'L') return;  // after the exponent, all is literal
            switch (kind) {
                case '0':
                case '#':
                    if (inFraction) {
                        ++_fractionPlaces;
                        // The last 0 sets how many fraction digits must stay: "0.0#0#" keeps
                        // three.
                        if (_section[at] == '0') _minFractionDigits = _fractionPlaces;
                    } else {
                        // Commas group once a further integer placeholder follows them; a run
                        // still open at the point or the end divides instead.
                        if (commaRun > 0) _grouping = true;
                        commaRun = 0;
                        if (_section[at] == '0' && _firstZero < 0) _firstZero = _integerPlaces;
                        ++_integerPlaces;
                    }
                    break;
                case '.':
                    if (!inFraction) _dividingCommas = commaRun;
                    inFraction = true;
                    commaRun = 0;
                    break;
                case ',':
                    if (!inFraction && _integerPlaces > 0) ++commaRun;
                    break;
                case '%': ++_percents; break;
                case 'E': {
                    const std::size_t sign = at + 1;
                    _exponentPlus = _section[sign] == '+';
                    _exponentDigits =
                        static_cast<int>(length - (_section[sign] == '+' || _section[sign] == '-' ? 2 : 1));
                    _exponentLetter = _section[at];
                    break;
                }
                default: break;
            }
        });
        if (!inFraction) _dividingCommas = commaRun;
        // From the first 0 on, each integer place must show a digit: "#0##" has four places, the
        // first 0 at index 1, and so at least three digits.
        _minIntegerDigits = _firstZero < 0 ? 0 : _integerPlaces - _firstZero;
    }

    void Emit(std::string& text, const std::string& integer, const std::string& fraction, int exponent) const {
        const int length = static_cast<int>(integer.size());
        int placeholder = 0;  // integer placeholders seen
        int fractionAt = 0;   // fraction placeholders seen
        bool inFraction = false;
        bool exponentDone = false;
        auto emitDigits = [&](int from, int to) {
            // The bounds can fall below zero while there are more placeholders than digits; such
            // placeholders write nothing.
            for (int i = std::max(from, 0); i < to; ++i) {
                text += integer[static_cast<std::size_t>(i)];
                if (_grouping && i < length - 1 && (length - 1 - i) % 3 == 0) text += ',';
            }
        };
        // With no placeholder before the point, as in ".00", the integer digits still come out
        // ahead of it: 12.5 gives 12.50.
        auto emitIntegerIfNone = [&] {
            if (_integerPlaces == 0 && !inFraction) emitDigits(0, length);
        };
        Tokens([&](char kind, std::size_t at, std::size_t length_) {
            if (exponentDone && kind != 'L') kind = 'L';
            switch (kind) {
                case '0':
                case '#':
                    if (inFraction) {
                        if (fractionAt < static_cast<int>(fraction.size())) text += fraction[fractionAt];
                        ++fractionAt;
                    } else {
                        // Digits are lined up from the right, and the first placeholder also takes
                        // the surplus: 12345 in "00-00" writes 12, then 3, the dash, 4 and 5.
                        const int end = length - (_integerPlaces - 1 - placeholder);
                        emitDigits(placeholder == 0 ? 0 : end - 1, end);
                        ++placeholder;
                    }
                    break;
                case '.':
                    if (inFraction) break;
                    emitIntegerIfNone();
                    inFraction = true;
                    // 5 in "0.##" has no fraction digits left and prints without a point.
                    if (!fraction.empty()) text += '.';
                    break;
                case ',': break;
                case '%': text += '%'; break;
                case 'E':
                    emitIntegerIfNone();
                    text += _exponentLetter;
                    text += Exponent(exponent, _exponentDigits, _exponentPlus);
                    exponentDone = true;
                    break;
                default: text.append(_section.substr(at, length_)); break;
            }
        });
    }

    // A view into the caller's format, which must outlive this object.
    std::string_view _section;
    int _integerPlaces = 0;
    int _firstZero = -1;
    int _minIntegerDigits = 0;
    int _fractionPlaces = 0;
    int _minFractionDigits = 0;
    int _dividingCommas = 0;
    int _percents = 0;
    bool _grouping = false;
    int _exponentDigits = 0;
    bool _exponentPlus = false;
    char _exponentLetter = 'E';
};

// The parts of a custom format (for positive, negative and zero), at most three.
struct Sections {
    std::array<std::string_view, 3> parts;
    std::size_t count = 0;
    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t i) const { return parts[i]; }
};

// Splits at the semicolons that are not quoted or escaped.
Sections SplitSections(std::string_view format) {
    Sections sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';' && sections.count < 2) {
            // At most two splits, so a third semicolon stays as text in the last section.
            sections.parts[sections.count++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    sections.parts[sections.count++] = format.substr(start);
    return sections;
}

}  // namespace

std::string CustomNumber(const Decimal& number, std::string_view format) {
    const Sections sections = SplitSections(format);
    if (sections.size() == 1) return CustomFormat(sections[0]).Write(number, true);
    const bool negative = number.negative && !number.isZero();
    // An empty second section, as in "0.0;;zero", falls back to the first, and -1.5 prints as
    // -1.5.
    const bool ownSection = negative && !sections[1].empty();  // it writes no sign of its own
    const CustomFormat custom(ownSection ? sections[1] : sections[0]);
    // A number that would round to zero in its section counts as zero: 0.001 in "0.00;-0.00;none"
    // prints none.
    if (sections.size() == 3 && (number.isZero() || custom.RoundsToZero(number)))
        return CustomFormat(sections[2]).Write(Decimal{}, false);
    Decimal magnitude = number;
    // "00;(00)" turns -5 into (05): the section's own brackets stand for the sign.
    if (ownSection) magnitude.negative = false;
    return custom.Write(magnitude, true);
}

}  // namespace mv8k::engine::text::internal
