/*
 * Turns Arabic or Persian text from reading order into the glyphs and order a left-to-right
 * renderer draws, with FriBidi supplying character types, levels and letter forms. The passes rely
 * on each other's lengths: marks are taken out by index, letters are shaped in place, and the
 * marks go back before lam and alef are merged, since merging shifts the indices. Reordering comes
 * last, because joining and ligatures are decided between neighbours in reading order.
 */
#include "uikit/text/rtl_shaping.h"

#include <algorithm>

#include <fribidi.h>

namespace mv8k::uikit::RtlShaping {
namespace {

bool IsDiacritic(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) ||
           (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

// Lam (initial or medial form) followed by a final alef form becomes one glyph.
char32_t LamAlef(char32_t lam, char32_t alef) {
    // An initial lam has nothing joined before it, so the pair takes the isolated ligature; a
    // medial lam is joined and takes the final form, one code point higher: 0xFEE0 with 0xFE8E
    // gives 0xFEFB + 1 = 0xFEFC. A result of 0 means no ligature.
    const bool initial = lam == 0xFEDF;
    if (!initial && lam != 0xFEE0) return 0;
    char32_t isolated = 0;
    switch (alef) {
        case 0xFE82: isolated = 0xFEF5; break;  // with madda
        case 0xFE84: isolated = 0xFEF7; break;  // with hamza above
        case 0xFE88: isolated = 0xFEF9; break;  // with hamza below
        case 0xFE8E: isolated = 0xFEFB; break;
        default: return 0;
    }
    return initial ? isolated : isolated + 1;
}

// Gives each code point its level in a right-to-left paragraph: odd levels run right to left, even
// ones left to right. `types` is filled for the caller because joining needs it too.
std::vector<FriBidiLevel> Levels(const Buffer& text, std::vector<FriBidiCharType>& types) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    types.resize(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    fribidi_get_bidi_types(chars, length, types.data());
    fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    // FriBidi returns 0 on failure; level 1 everywhere then treats the whole text as right to
    // left.
    if (length > 0 &&
        !fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
        std::fill(levels.begin(), levels.end(), FriBidiLevel{1});
    return levels;
}

// Turns the text end to end, each letter keeping its marks after it.
void ReverseKeepingMarks(Buffer& text) {
    // A letter L with a mark m, stored as L m, reads m L after the plain reversal; the rotation
    // below brings L back in front of its mark.
    std::reverse(text.begin(), text.end());
    for (std::size_t i = 0; i < text.size();) {
        if (!IsDiacritic(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsDiacritic(text[end])) ++end;
        if (end < text.size()) ++end;  // the letter the marks belong to
        std::rotate(text.begin() + static_cast<std::ptrdiff_t>(i), text.begin() + static_cast<std::ptrdiff_t>(end - 1),
                    text.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
}

}  // namespace

std::u32string ToCodePoints(std::string_view utf8) {
    // A code point takes at least one byte of UTF-8, so the byte count bounds the result.
    std::u32string result(utf8.size() + 1, U'\0');
    const FriBidiStrIndex count =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(), static_cast<FriBidiStrIndex>(utf8.size()),
                                   reinterpret_cast<FriBidiChar*>(result.data()));
    result.resize(static_cast<std::size_t>(std::max<FriBidiStrIndex>(count, 0)));
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    // At most four bytes per code point, plus the zero FriBidi writes at the end.
    std::string result(text.size() * 4 + 1, '\0');
    const FriBidiStrIndex count =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, reinterpret_cast<const FriBidiChar*>(text.data()),
                                   static_cast<FriBidiStrIndex>(text.size()), result.data());
    result.resize(static_cast<std::size_t>(std::max<FriBidiStrIndex>(count, 0)));
    return result;
}

bool ContainsRtl(std::u32string_view text) {
    // Only strong right-to-left letters count; digits, Arabic ones included, and punctuation do
    // not.
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
    });
}

bool ContainsRtl(std::string_view utf8) {
    return ContainsRtl(ToCodePoints(utf8));
}

void RemoveDiacritics(Buffer& buffer, Diacritics& removed) {
    removed.marks.clear();
    // `kept` never passes i, so compacting in place overwrites only characters already read. From
    // 0x0628 0x064E 0x062A the mark 0x064E is noted at 1 and the two letters remain.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (IsDiacritic(buffer[i]))
            removed.marks.emplace_back(static_cast<int>(i), buffer[i]);
        else
            buffer[kept++] = buffer[i];
    }
    buffer.resize(kept);
}

void RestoreDiacritics(Buffer& buffer, Diacritics& removed) {
    for (const auto& [position, code] : removed.marks)
        buffer.insert(std::min(static_cast<std::size_t>(position), buffer.size()), 1, code);
    removed.marks.clear();
}

void ShapeLetters(const Buffer& input, Buffer& output, bool preserveNumbers, bool farsi) {
    output = input;
    // Digits change before the levels are computed, because FriBidi types Persian and Arabic-Indic
    // digits differently. '3' becomes 0x06F3 with `farsi`, else 0x0663.
    if (!preserveNumbers)
        for (char32_t& c : output)
            if (c >= U'0' && c <= U'9') c = (farsi ? 0x06F0 : 0x0660) + (c - U'0');
    if (output.empty()) return;
    const auto length = static_cast<FriBidiStrIndex>(output.size());
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels = Levels(output, types);
    std::vector<FriBidiArabicProp> props(output.size());
    auto* chars = reinterpret_cast<FriBidiChar*>(output.data());
    fribidi_get_joining_types(chars, length, props.data());
    // Joining turns the types in `props` into the form each letter takes, which the shaping call
    // then writes over the same characters.
    fribidi_join_arabic(types.data(), length, levels.data(), props.data());
    fribidi_shape_arabic(FRIBIDI_FLAG_SHAPE_ARAB_PRES, levels.data(), length, props.data(), chars);
}

void FixLigatures(const Buffer& input, Buffer& output, bool preserveNumbers, bool farsi) {
    (void)preserveNumbers;
    (void)farsi;
    output.clear();
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (i + 1 < input.size())
            if (const char32_t ligature = LamAlef(input[i], input[i + 1])) {
                output.push_back(ligature);
                ++i;
                continue;
            }
        output.push_back(input[i]);
    }
    // Only text with right-to-left letters is reordered; a forced Latin text reads as it is.
    if (output.empty() || !ContainsRtl(output)) return;
    std::vector<FriBidiCharType> types;
    const std::vector<FriBidiLevel> levels = Levels(output, types);
    // Each left-to-right run is turned here so that the final reversal turns it back: letters A B
    // followed by 12 become A B 2 1, then 1 2 B A. Right-to-left runs only swap their brackets, so
    // that a '(' still opens towards its content once reversed.
    for (std::size_t i = 0; i < output.size();) {
        std::size_t end = i + 1;
        const bool leftToRight = levels[i] % 2 == 0;
        while (end < output.size() && (levels[end] % 2 == 0) == leftToRight) ++end;
        if (leftToRight)
            std::reverse(output.begin() + static_cast<std::ptrdiff_t>(i),
                         output.begin() + static_cast<std::ptrdiff_t>(end));
        else
            for (std::size_t k = i; k < end; ++k) {
                FriBidiChar mirrored = 0;
                if (fribidi_get_mirror_char(output[k], &mirrored)) output[k] = mirrored;
            }
        i = end;
    }
    ReverseKeepingMarks(output);
}

}  // namespace mv8k::uikit::RtlShaping
