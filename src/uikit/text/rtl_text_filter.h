#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_behaviour.h"
#include "uikit/text/advanced_text.h"
#include "uikit/text/rtl_helper.h"

namespace mv8k::uikit {

// Shapes the right-to-left texts of the advanced text on its object and, while the current language is
// written right to left and `_force` is set, Latin texts too.
class RtlTextFilter : public engine::SceneBehaviour, public IAdvancedTextFilter {
public:
    RtlHelper& helper() { return _rtlHelper; }
    bool filterEnabled() const override { return enabled(); }
    std::string FilterText(const std::string& text, bool& isRtl) override;
    void UpdateText();
    void OnTextChanged();

    bool _force = false;
    bool _preserveNumbers = true;
    TagResolveMode _tagResolveMode = TagResolveMode::Fix;
    bool _farsi = true;
    bool _reverse = false;

    static void Describe(engine::TypeBuilder<RtlTextFilter>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool _forceByLanguage = false;
    RtlHelper _rtlHelper;
    bool _enabled = false;
    engine::Handle<AdvancedText> _text;
    bool _textLookedUp = false;
    engine::Subscription _languageSubscription;
};

// Takes the invisible direction marks out of a text (price texts arrive with them).
class EngineProductPriceTextFilter : public engine::SceneBehaviour, public IAdvancedTextFilter {
public:
    static constexpr char32_t RtlSymbol = 0x200F;
    static constexpr char32_t LtrSymbol = 0x200E;

    bool filterEnabled() const override { return enabled(); }
    std::string FilterText(const std::string& text, bool& isRtl) override;
    static std::string FilterText(const std::string& text);
    static bool IgnoreSymbol(char32_t c) { return c == RtlSymbol || c == LtrSymbol; }

    static void Describe(engine::TypeBuilder<EngineProductPriceTextFilter>& type);
};

}  // namespace mv8k::uikit
