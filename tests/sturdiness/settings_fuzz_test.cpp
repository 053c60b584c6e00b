// The "app_settings" file, damaged: the game keeps a server to reach and starts as usual.
#include <gtest/gtest.h>

#include "entry/entry_fixture.h"
#include "entry/login/login_api.h"
#include "entry/settings/app_external_settings_manager.h"
#include "sturdiness/fuzz.h"

namespace mv8k::entry {
namespace {

using SettingsFuzz = EntryFixture;

// BootEntry runs once, so the rounds share one booted game and one server settings component. Each
// round overwrites the same file and constructs a new manager to read it.
TEST_F(SettingsFuzz, DamagedSettingsLeaveAServerToReach) {
    BootEntry();
    const std::string databaseHost = settings->_host;
    const nlohmann::json good = {{"host", "http://10.0.0.5:8080"}, {"logs", "true"}};
    sturdiness::Mutator mutator(sturdiness::Seed());
    for (int round = 0, rounds = sturdiness::Rounds(400); round < rounds; ++round) {
        // Damage goes either into the serialized text or into the value tree before it is
        // serialized, so rounds can reach text that does not parse as well as valid JSON of the
        // wrong shape.
        const std::string text = mutator.OneIn(2) ? mutator.Bytes(good.dump()) : sturdiness::Dump(mutator.Tree(good));
        WriteFile(AppExternalSettingsManager::FILE_NAME, text);
        auto manager = std::make_shared<AppExternalSettingsManager>();
        manager->Construct();
        // With exceptions off, unparsable text gives a discarded value, for which is_object() is
        // false. The checks below run in that order because indexing needs the key to exist and
        // get needs a string; {"host": ""} counts as not named.
        const nlohmann::json read = nlohmann::json::parse(text, nullptr, false);
        const bool named = read.is_object() && read.contains("host") && read["host"].is_string() &&
                           !read["host"].get<std::string>().empty();
        const std::string& host = Get<server::ServerSettingsComponent>()->host;
        if (named)
            EXPECT_EQ(host, read["host"].get<std::string>()) << text;
        else
            EXPECT_FALSE(host.empty()) << text;
        // Ends the test at the first bad round, whose text the failed expectation has already
        // printed.
        if (testing::Test::HasFailure()) FAIL() << "round " << round;
    }
}

// Files that the case above found wrongly read: a host that is no text, and a host beside a value nested deeper
// than the reader keeps.
TEST_F(SettingsFuzz, AHostIsTextAndSurvivesDeepValuesBesideIt) {
    BootEntry();
    const std::string databaseHost = settings->_host;
    // 1200 characters of nested arrays, which is why the failure message below cuts the text to
    // 60.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    const struct {
        std::string text, host;
    } cases[] = {
        {R"({"host": 12})", databaseHost},
        {R"({"host": true})", databaseHost},
        {R"({"host": ["http://10.0.0.5"]})", databaseHost},
        {R"({"host": "http://10.0.0.5:8080", "extra": )" + deep + "}", "http://10.0.0.5:8080"},
        {R"({"extra": )" + deep + R"(, "host": "http://10.0.0.6"})", "http://10.0.0.6"},
    };
    for (const auto& c : cases) {
        WriteFile(AppExternalSettingsManager::FILE_NAME, c.text);
        auto manager = std::make_shared<AppExternalSettingsManager>();
        manager->Construct();
        EXPECT_EQ(Get<server::ServerSettingsComponent>()->host, c.host) << c.text.substr(0, 60);
    }
}

}  // namespace
}  // namespace mv8k::entry
