#pragma once

#include <memory>
#include <string>

#include "uikit/text/rtl_fixer.h"

namespace mv8k::app {
class LanguageInfo;
}

namespace mv8k::uikit {

// Decides per text whether to shape it right to left, and keeps the last input and result.
class RtlHelper {
public:
    RtlHelper();

    // Options of the next fix, set by the owner before each use.
    bool reverse = true;
    bool force = false;
    bool farsi = true;
    bool preserveNumbers = true;
    TagResolveMode tagResolveMode = TagResolveMode::Fix;

    void UpdateText(const std::string& source);
    std::string UpdateTextInternal(const std::string& source);
    std::string GetFixedText(const std::string& input, std::u32string& output);

    bool hasRtl() const { return _isRtlText || _isForcedRtl; }
    bool isRtlText() const { return _isRtlText; }
    bool isForcedRtl() const { return _isForcedRtl; }
    const std::string& text() const { return _text; }
    const std::string& originalText() const { return _originalText; }
    bool NeedUpdate() const { return !_isRtlText && _isForcedRtl != force; }

private:
    bool _isRtlText = false;
    bool _isForcedRtl = false;
    std::string _originalText;
    std::string _text;
    std::u32string _finalText;
};

namespace RtlUtils {
// True when a language is given and it is written right to left.
bool NeedForceRtl(const app::LanguageInfo* language);
// The same for the current language of the texts.
bool NeedForceRtl();
}  // namespace RtlUtils

}  // namespace mv8k::uikit
