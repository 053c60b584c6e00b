/*
 * Holds two text filters: one shapes right-to-left text, the other strips direction marks. The
 * shaping filter copies its settings into its RtlHelper for each text it is given. It reads the
 * language direction on enabling and at each text change event, and asks the AdvancedText on its
 * object to update when the result may differ.
 */
#include "uikit/text/rtl_text_filter.h"

#include "app/db/db_text.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "uikit/text/rtl_shaping.h"

namespace mv8k::uikit {

std::string RtlTextFilter::FilterText(const std::string& text, bool& isRtl) {
    _rtlHelper.force = _force && _forceByLanguage;
    _rtlHelper.preserveNumbers = _preserveNumbers;
    _rtlHelper.farsi = _farsi;
    _rtlHelper.reverse = _reverse;
    // Tags never come back inside an advanced text.
    _rtlHelper.tagResolveMode = _tagResolveMode == TagResolveMode::Fix ? TagResolveMode::Remove : _tagResolveMode;
    _rtlHelper.UpdateText(text);
    isRtl = _rtlHelper.hasRtl();
    return _rtlHelper.text();
}

void RtlTextFilter::OnEnabled() {
    _enabled = true;
    // Read before UpdateText, because FilterText builds the helper's `force` from it.
    _forceByLanguage = RtlUtils::NeedForceRtl();
    UpdateText();
    _languageSubscription = app::DBText::textChanged().Subscribe([this] { OnTextChanged(); });
}

void RtlTextFilter::OnDisabled() {
    _enabled = false;
    UpdateText();
    _languageSubscription = {};
}

void RtlTextFilter::UpdateText() {
    // The search runs once, whether it finds a text or not, so an AdvancedText added to the object
    // later is not picked up.
    if (!_textLookedUp) {
        _textLookedUp = true;
        if (auto* text = sceneObject().GetComponent<AdvancedText>()) _text = engine::Handle<AdvancedText>(*text);
    }
    if (_text) _text->UpdateCurrentText();
}

void RtlTextFilter::OnTextChanged() {
    _forceByLanguage = RtlUtils::NeedForceRtl();
    _rtlHelper.force = _forceByLanguage && _force;
    // Right-to-left letters are shaped in any language, so only other texts depend on the force:
    // with `_force` set, "OK" is updated when the language turns right to left.
    if (!_rtlHelper.isRtlText() && _rtlHelper.isForcedRtl() != _rtlHelper.force) UpdateText();
}

void RtlTextFilter::Describe(engine::TypeBuilder<RtlTextFilter>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_force", &RtlTextFilter::_force)
        .Field("_preserveNumbers", &RtlTextFilter::_preserveNumbers)
        .Field("_tagResolveMode", &RtlTextFilter::_tagResolveMode)
        .Field("_farsi", &RtlTextFilter::_farsi)
        .Field("_reverse", &RtlTextFilter::_reverse);
}

std::string EngineProductPriceTextFilter::FilterText(const std::string& text, bool& isRtl) {
    (void)isRtl;
    // `isRtl` stays as the caller passed it.
    return FilterText(text);
}

std::string EngineProductPriceTextFilter::FilterText(const std::string& text) {
    // A mark is one code point but three bytes of UTF-8, so it is compared after decoding.
    std::u32string filtered = RtlShaping::ToCodePoints(text);
    std::erase_if(filtered, IgnoreSymbol);
    return RtlShaping::ToUtf8(filtered);
}

void EngineProductPriceTextFilter::Describe(engine::TypeBuilder<EngineProductPriceTextFilter>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::uikit
