/*
 * Keeps one process-wide table from text key to text and refills it when the current language
 * changes. GetText and SetText fill the table on first use. A fill finds the fallback language
 * through DBList, then merges the "Text" asset of the fallback and of the current language into
 * the table. textLoaded follows each fill, while textChanged is raised only by ReloadText.
 */
#include "app/db/db_text.h"

#include "app/db/db_list.h"
#include "app/db/db_utils.h"
#include "app/db/language_info.h"
#include "app/db/text_asset.h"
#include "engine/core/process_wide.h"
#include "engine/core/type_builder.h"
#include "foundation/json/hash.h"

namespace mv8k::app {

void LanguageInfo::Describe(engine::TypeBuilder<LanguageInfo>& type) {
    type.Base<DBItem>().Field("enabled", &LanguageInfo::enabled).Field("isRtl", &LanguageInfo::isRtl);
}

// A missing asset or text that does not parse returns before the table is touched, so the
// fallback's entries stay in use.
void DBTextImplementation::LoadLanguage(const LanguageInfo& language) {
    auto asset = DBUtils::Load<TextAsset>(&language, "Text");
    if (!asset) return;
    auto table = foundation::Hash::FromString(asset->text);
    if (!table) return;
    for (const auto& [key, value] : *table) _locales[key] = value.ToText();
}

// The order decides who wins: a key in both tables ends with the language's text, a key only in
// the fallback keeps the fallback's. When both pointers are the same record its table is loaded
// once. Either may be null.
void DBTextImplementation::ReloadWithFallback(const LanguageInfo* language, const LanguageInfo* fallback) {
    Clear();
    if (fallback) LoadLanguage(*fallback);
    if (language && language != fallback) LoadLanguage(*language);
}

bool DBTextImplementation::GetText(std::string_view key, std::string& text) const {
    auto found = _locales.find(std::string(key));
    if (found == _locales.end()) return false;
    text = found->second;
    return true;
}

namespace {

struct DBTextState : engine::ProcessWide<DBTextState> {
    std::string defaultLanguage = "English";
    engine::Event<> textLoaded;
    engine::Event<> textChanged;
    std::shared_ptr<LanguageInfo> currentLanguage;
    DBTextImplementation implementation;
    bool loaded = false;
};

DBTextState& TextState() {
    return DBTextState::Instance();
}

}  // namespace

const std::string& DBText::defaultLanguage() {
    return TextState().defaultLanguage;
}

engine::Event<>& DBText::textLoaded() {
    return TextState().textLoaded;
}

engine::Event<>& DBText::textChanged() {
    return TextState().textChanged;
}

const std::shared_ptr<LanguageInfo>& DBText::currentLanguage() {
    return TextState().currentLanguage;
}

// Compares record pointers, so setting the same language again reloads nothing and raises no
// event. Null leaves only the fallback's texts.
void DBText::SetCurrentLanguage(std::shared_ptr<LanguageInfo> language) {
    if (language == TextState().currentLanguage) return;
    TextState().currentLanguage = std::move(language);
    ReloadText();
}

void DBText::ReloadText() {
    TextState().implementation.Clear();
    Load();
    TextState().textChanged.Invoke();
}

void DBText::CheckLoad() {
    if (!TextState().loaded) Load();
}

void DBText::Load() {
    auto& state = TextState();
    auto fallback = GetLanguage(state.defaultLanguage);
    state.implementation.ReloadWithFallback(state.currentLanguage.get(), fallback.get());
    // Set before the event, so that a textLoaded subscriber calling GetText reads the new table
    // instead of starting another load.
    state.loaded = true;
    state.textLoaded.Invoke();
}

bool DBText::GetText(std::string_view key, std::string& text) {
    CheckLoad();
    return TextState().implementation.GetText(key, text);
}

void DBText::SetText(std::string key, std::string text) {
    // The first load clears the table, so it has to happen before the write or it would drop this
    // text. A later ReloadText does drop it.
    CheckLoad();
    TextState().implementation.SetText(std::move(key), std::move(text));
}

std::shared_ptr<LanguageInfo> DBText::GetLanguage(std::string_view name) {
    auto language = DBList::GetItem<LanguageInfo>(name);
    return language && language->enabled ? language : nullptr;
}

void DBText::Reset() {
    DBTextState::Reset();
}

}  // namespace mv8k::app
