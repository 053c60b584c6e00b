/*
 * Shapes a text that holds right-to-left letters or meets a set `force`, and returns others
 * unchanged; the options are read during the call, so the owner sets them before UpdateText.
 */
#include "uikit/text/rtl_helper.h"

#include <algorithm>

#include "app/db/db_text.h"
#include "app/db/language_info.h"
#include "uikit/text/rtl_shaping.h"

namespace mv8k::uikit {

RtlHelper::RtlHelper() {
    _finalText.reserve(RtlFixer::DefaultBufferSize);
}

void RtlHelper::UpdateText(const std::string& source) {
    _originalText = source;
    _text = UpdateTextInternal(source);
}

std::string RtlHelper::UpdateTextInternal(const std::string& source) {
    if (source.empty()) return source;
    _isRtlText = RtlShaping::ContainsRtl(std::string_view(source));
    _isForcedRtl = force;
    if (_isRtlText || _isForcedRtl) return GetFixedText(source, _finalText);
    return source;
}

std::string RtlHelper::GetFixedText(const std::string& input, std::u32string& output) {
    // FixRtl appends, so the text of the previous call has to go first.
    output.clear();
    RtlFixer::FixRtl(input, output, farsi, tagResolveMode, preserveNumbers);
    // Text with right-to-left letters is already in drawing order here; this turns all of it end
    // to end, digits and Latin words included.
    if (reverse) std::reverse(output.begin(), output.end());
    return RtlShaping::ToUtf8(output);
}

namespace RtlUtils {

bool NeedForceRtl(const app::LanguageInfo* language) {
    return language && language->isRtl;
}

bool NeedForceRtl() {
    return NeedForceRtl(app::DBText::currentLanguage().get());
}

}  // namespace RtlUtils

}  // namespace mv8k::uikit
