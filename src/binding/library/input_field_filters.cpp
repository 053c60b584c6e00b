/*
 * Rewrites what is typed into an input field, one character at a time or as a whole text. The case
 * filter sends both routes through the same code point mapping; the composite has no rule of its
 * own and feeds each filter's result into the next. Filters arrive as dynamic values, so
 * AsInputFieldFilter turns each one into the interface or null before it is called.
 */
#include "binding/library/input_field_filters.h"

#include <clocale>
#include <cwctype>

#include <fmt/format.h>
#include <locale.h>

#include "engine/core/fault.h"
#include "engine/core/text/utf.h"
#include "engine/core/type_builder.h"

namespace mv8k::binding {

namespace {

// Unicode's simple case mappings, whatever the process's locale; the plain C locale maps ASCII only.
locale_t CaseLocale() {
    // Created on the first call and kept for the life of the process. newlocale returns a null
    // handle when it cannot make this locale; ToCase then maps by the process's current locale
    // instead.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

char32_t ToCase(char32_t code, CaseInputFieldFilter::CaseMode mode) {
    using Mode = CaseInputFieldFilter::CaseMode;
    const auto wide = static_cast<wint_t>(code);
    const locale_t locale = CaseLocale();
    switch (mode) {
        case Mode::Default: return code;
        case Mode::Upper: return static_cast<char32_t>(locale ? towupper_l(wide, locale) : std::towupper(wide));
        case Mode::Lower: return static_cast<char32_t>(locale ? towlower_l(wide, locale) : std::towlower(wide));
    }
    // A number outside the three modes, such as 3, matches no case and ends here.
    engine::ThrowFault(fmt::format("Case mode {} is out of range", static_cast<int>(mode)));
}

}  // namespace

void IInputFieldFilter::Describe(engine::TypeBuilder<IInputFieldFilter>&) {}

IInputFieldFilter* AsInputFieldFilter(const engine::Value& value) {
    if (value.isNull()) return nullptr;
    return value.AsObject<IInputFieldFilter>();
}

void CaseInputFieldFilter::Describe(engine::TypeBuilder<CaseInputFieldFilter>& type) {
    type.Base<IInputFieldFilter>().Field("_caseMode", &CaseInputFieldFilter::_caseMode);
}

char16_t CaseInputFieldFilter::ValidateInput(const std::string&, int, char16_t addedChar) {
    const char32_t mapped = ToCase(addedChar, _caseMode);
    // One 16-bit unit goes in and one must come out, so a mapping above 0xFFFF is dropped and the
    // typed character kept. In Upper mode 'a' (0x61) becomes 'A' (0x41).
    return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : addedChar;
}

std::string CaseInputFieldFilter::ValidateText(const std::string& text, bool) {
    if (text.empty()) return text;
    if (_caseMode == CaseMode::Default) return text;
    // Whole code points are mapped here, including those that ValidateInput would only meet as two
    // 16-bit halves. Each maps to exactly one, so their count stays the same.
    std::u32string codes = engine::Utf::Decode(text);
    for (auto& code : codes) code = ToCase(code, _caseMode);
    return engine::Utf::Encode(codes);
}

void CompositeInputFieldFilter::Describe(engine::TypeBuilder<CompositeInputFieldFilter>& type) {
    type.Base<engine::SceneBehaviour>().Base<IInputFieldFilter>().Field("_filters",
                                                                        &CompositeInputFieldFilter::_filters);
}

IInputFieldFilter* CompositeInputFieldFilter::Usable(const engine::Value& entry) {
    IInputFieldFilter* filter = AsInputFieldFilter(entry);
    // A composite that lists itself would otherwise call itself without end.
    return filter == this ? nullptr : filter;
}

char16_t CompositeInputFieldFilter::ValidateInput(const std::string& text, int charIndex, char16_t addedChar) {
    // Each filter gets the character left by the one before, but the same text and index, so the
    // list order matters.
    for (const auto& entry : _filters)
        if (IInputFieldFilter* filter = Usable(entry)) addedChar = filter->ValidateInput(text, charIndex, addedChar);
    return addedChar;
}

std::string CompositeInputFieldFilter::ValidateText(const std::string& text, bool isEditing) {
    std::string result = text;
    for (const auto& entry : _filters)
        if (IInputFieldFilter* filter = Usable(entry)) result = filter->ValidateText(result, isEditing);
    return result;
}

}  // namespace mv8k::binding
