#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/event.h"

namespace mv8k::app {

class LanguageInfo;

// The table from text key to text; keys compared exactly.
class DBTextImplementation {
public:
    using Locales = std::unordered_map<std::string, std::string>;

    void Clear() { _locales.clear(); }
    // Merges the language's "Text" table over the entries present.
    void LoadLanguage(const LanguageInfo& language);
    void ReloadWithFallback(const LanguageInfo* language, const LanguageInfo* fallback);
    bool GetText(std::string_view key, std::string& text) const;
    void SetText(std::string key, std::string text) { _locales[std::move(key)] = std::move(text); }
    const Locales& GetLocales() const { return _locales; }

private:
    Locales _locales;
};

// Every text the player reads: English first, then the current language over it. Loads on first use.
class DBText {
public:
    static constexpr const char* Separator = "@";

    // The system language whose record is the fallback.
    static const std::string& defaultLanguage();
    static engine::Event<>& textLoaded();
    static engine::Event<>& textChanged();

    static const std::shared_ptr<LanguageInfo>& currentLanguage();
    static void SetCurrentLanguage(std::shared_ptr<LanguageInfo> language);
    // Empties and refills the table (textLoaded), then raises textChanged.
    static void ReloadText();

    static bool GetText(std::string_view key, std::string& text);
    static void SetText(std::string key, std::string text);
    // The enabled language record of that name, or null.
    static std::shared_ptr<LanguageInfo> GetLanguage(std::string_view name);

    static void Reset();

private:
    static void CheckLoad();
    static void Load();
};

}  // namespace mv8k::app
