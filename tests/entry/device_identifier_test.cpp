/*
 * Exercises how a device identifier is chosen from several sources, repaired, written back and
 * handed out. Most tests put values into a file and into the preferences, ask a fresh provider for
 * the id, and then read both places again. The last two cover the Velmora plug-in's source,
 * notifications and small text files where the plug-in itself is not available.
 */
#include "entry/device/device_identifier.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/os/preferences.h"
#include "entry/device/velmora_common.h"
#include "entry_fixture.h"

namespace mv8k::entry {
namespace {

class DeviceIdentifierTest : public EntryFixture {
protected:
    // Both sources have priority 0, so the order of adding puts the file ahead of the preferences.
    // A new provider per call makes each one read the stored values as a new start of the game
    // would.
    std::shared_ptr<CommonDeviceIdentifierProvider> MakeProvider() {
        auto provider = std::make_shared<CommonDeviceIdentifierProvider>();
        provider->AddSource(std::make_shared<LocalFileDeviceIdentifierSource>("device_id"), 0);
        provider->AddSource(std::make_shared<PreferencesDeviceIdentifierSource>("DeviceId"), 0);
        return provider;
    }
    // Callers may pass *MakeProvider() directly: the temporary pointer lives until the whole
    // expression ends, and so does the provider.
    std::string Id(CommonDeviceIdentifierProvider& provider) {
        DeviceIdentifierData data;
        EXPECT_TRUE(provider.GetIdentifierData(data));
        return data.id;
    }
    static unsigned Mode(const std::string& file) {
        // Zeroed first, so a failed stat yields mode 0 and the comparison with 0600 fails. The
        // mask drops the file type bits and keeps the permissions.
        struct stat info {};
        ::stat((engine::DataFolder::Path() / file).c_str(), &info);
        return info.st_mode & 0777;
    }
};

TEST_F(DeviceIdentifierTest, TheFirstUsableSourceWinsCleanedAndIsWrittenBackToTheOthers) {
    struct Case {
        const char* name;
        std::optional<std::string> file, prefs;
        std::string expected;
    };
    // Being first does not settle it alone. "F" and "P" are unrelated, so the file wins.
    // "0f4a1c2e-9b7d" is the beginning of the longer value, so the longer one wins from either
    // place. A value of nothing but blanks, the wide space U+3000 included, is empty after
    // cleaning and the next source is asked.
    for (const Case& c :
         {Case{"file with blanks", "ab c\n", std::nullopt, "abc"}, Case{"preferences only", std::nullopt, "P-1", "P-1"},
          Case{"whitespace is none", " \t\u3000\n", "P-2", "P-2"}, Case{"file before preferences", "F", "P", "F"},
          // A copy cut short (a truncated file) gives way to the whole id, wherever that is kept.
          Case{"file cut short", "0f4a1c2e-9b7d", "0f4a1c2e-9b7d-4e21", "0f4a1c2e-9b7d-4e21"},
          Case{"preferences cut short", "0f4a1c2e-9b7d-4e21", "0f4a1c2e-9b7d", "0f4a1c2e-9b7d-4e21"}}) {
        SCOPED_TRACE(c.name);
        // Each round writes its result back to both places, so both are emptied or the next case
        // would find the last one's id.
        std::filesystem::remove(engine::DataFolder::Path() / "device_id");
        engine::Preferences::Instance().DeleteAll();
        if (c.file) WriteFile("device_id", *c.file);
        if (c.prefs) engine::Preferences::Instance().SetString("DeviceId", *c.prefs);
        auto provider = MakeProvider();
        EXPECT_EQ(Id(*provider), c.expected);
        EXPECT_EQ(ReadFile("device_id"), c.expected);
        EXPECT_EQ(engine::Preferences::Instance().GetString("DeviceId"), c.expected);
    }
}

// A damaged file never wins over the good copy in the preferences, nor overwrites it; damaged everywhere, the
// device gets a new id rather than one that the server refuses at every start.
TEST_F(DeviceIdentifierTest, ADamagedValueCountsAsNoneWithAWarning) {
    const std::string good = "0f4a1c2e-9b7d-4e21-8a55-3c6d7e8f9012";
    // The explicit length 6 matters: built from the bare literal, the string would end at the NUL
    // byte inside it.
    const std::string cases[] = {
        std::string("\x8f\x03\xd1\x7f\x00\xc3", 6),  // random bytes
        std::string(40, '\0'),                       // NULs
        good + "\xff\xfe",                           // the good id followed by junk
        "\xc3\x28" + good,                           // not UTF-8
        good + "\x1b[2J",                            // a control character
        std::string(300, 'a'),                       // longer than any id
    };
    for (const std::string& damaged : cases) {
        // PrintToString escapes unprintable bytes, and 40 characters are enough to tell the cases
        // apart.
        SCOPED_TRACE(testing::PrintToString(damaged.substr(0, 40)));
        engine::Preferences::Instance().DeleteAll();
        WriteFile("device_id", damaged);
        engine::Preferences::Instance().SetString("DeviceId", good);
        std::vector<std::string> warnings;
        // Keeps warnings and drops all other levels, so the count below is not disturbed by
        // ordinary log lines.
        engine::Log::SetSink([&](engine::LogLevel level, std::string_view line, const auto*) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        EXPECT_EQ(Id(*MakeProvider()), good);
        EXPECT_EQ(engine::Preferences::Instance().GetString("DeviceId"), good);
        EXPECT_EQ(ReadFile("device_id"), good);
        // One damaged source gives one warning, and it names the source, so the log tells which
        // copy was bad.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("LocalFileDeviceIdentifierSource"), std::string::npos) << warnings[0];

        // Second half of the round: with both copies damaged there is nothing to fall back on, so
        // a new 36-character id is made and replaces the damaged file.
        engine::Preferences::Instance().SetString("DeviceId", damaged);
        WriteFile("device_id", damaged);
        const std::string fresh = Id(*MakeProvider());
        EXPECT_EQ(fresh.size(), 36u);
        EXPECT_EQ(ReadFile("device_id"), fresh);
        // The sink refers to this round's warnings, so it is removed before that vector goes out
        // of scope.
        engine::Log::SetSink(nullptr);
    }
    // The limit is inclusive: an id of exactly maxDeviceIdLength characters is accepted as it is,
    // whereas the 300 characters above were too many.
    WriteFile("device_id", std::string(maxDeviceIdLength, 'x'));
    EXPECT_EQ(Id(*MakeProvider()), std::string(maxDeviceIdLength, 'x'));
}

TEST_F(DeviceIdentifierTest, ANewIdentifierIsPrivateStableAndNeverLoggedWhole) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line, const auto*) { lines.emplace_back(line); });
    const std::string id = Id(*MakeProvider());
    // 36 characters with a dash at index 8 fit the usual UUID text form of 8-4-4-4-12 digits.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    // Mode 0600 lets the owner alone read and write. It is checked for both stores, as each holds
    // the id.
    EXPECT_EQ(Mode("device_id"), 0600u);
    EXPECT_EQ(Mode(std::string(engine::Preferences::fileName)), 0600u);
    // Marks where the second run's lines begin, so the search for "Write device id" passes over
    // the first run, which had to store the new id.
    const auto writes = lines.size();
    EXPECT_EQ(Id(*MakeProvider()), id);  // a second run reads it back and writes nothing
    for (std::size_t i = writes; i < lines.size(); ++i) EXPECT_EQ(lines[i].find("Write device id"), std::string::npos);
    for (const auto& line : lines) EXPECT_EQ(line.find(id), std::string::npos) << line;
}

TEST_F(DeviceIdentifierTest, OverrideAndFormatApplyOnlyToWhatIsHandedOut) {
    WriteFile("device_id", "real");
    // One provider serves all the steps: override and format are applied at each request, so a
    // change shows in the next answer. The override replaces the id first and the format wraps the
    // result, giving "device-forced". An empty format hands the id out bare.
    auto provider = MakeProvider();
    provider->SetFormat("device-{0}");
    EXPECT_EQ(Id(*provider), "device-real");
    provider->SetOverridenId("forced");
    EXPECT_EQ(Id(*provider), "device-forced");
    provider->SetFormat("");
    EXPECT_EQ(Id(*provider), "forced");
    // The stored id is untouched by the override. Writing "forced" back would lose the device's
    // real identity.
    EXPECT_EQ(ReadFile("device_id"), "real");
}

TEST_F(DeviceIdentifierTest, SourcesKeepAscendingPriorityAndTheirOrderOfAdding) {
    CommonDeviceIdentifierProvider provider;
    auto a = std::make_shared<DebugDeviceIdentifierSource>("a");
    auto b = std::make_shared<DebugDeviceIdentifierSource>("b");
    auto c = std::make_shared<DebugDeviceIdentifierSource>("c");
    provider.AddSource(a, 0);
    provider.AddSource(b, 0);
    // Added last but with the lowest priority, so it goes to the front, while a and b, equal at 0,
    // stay in the order of adding.
    provider.AddSource(c, -1);
    ASSERT_EQ(provider.sources().size(), 3u);
    EXPECT_EQ(provider.sources()[0].source, c);
    EXPECT_EQ(provider.sources()[1].source, a);
    EXPECT_EQ(provider.sources()[2].source, b);
    // With c gone the next in order decides, which shows that removal leaves the order of the
    // others intact.
    provider.RemoveSource(c.get());
    DeviceIdentifierData data;
    provider.GetIdentifierData(data);
    EXPECT_EQ(data.id, "a");
}

TEST_F(DeviceIdentifierTest, OffItsPlatformThePluginsSourceHasNoIdSoTheFileDecidesAndTakesNothingBack) {
    WriteFile("device_id", "F-1");
    BootEntry({std::make_shared<VelmoraCommonFeature>()});
    auto provider = Get<CommonDeviceIdentifierProvider>();
    // Two sources from the device feature and one from the plug-in, whose priority of -1 has it
    // asked before the file.
    ASSERT_EQ(provider->sources().size(), 3u);
    EXPECT_EQ(provider->sources()[0].priority, -1);
    EXPECT_STREQ(provider->sources()[0].source->className(), "VelmoraCommonDeviceIdentifierSource");
    EXPECT_EQ(Id(*provider), "F-1");
    // Set reports success although nothing is kept, as the Get after it shows.
    EXPECT_TRUE(provider->sources()[0].source->Set("F-1")) << "reported stored";
    EXPECT_FALSE(provider->sources()[0].source->Get());
    // The local provider pointer keeps the provider alive past the node, so its sources can still
    // be counted. Clearing node afterwards leaves the fixture without a deconstructed one.
    node->Deconstruct();
    node = nullptr;
    EXPECT_EQ(provider->sources().size(), 2u) << "its source leaves with it";
}

TEST_F(DeviceIdentifierTest, ThePluginsNotificationKeepsAnExplicitRequestCodeAndDrawsOneOtherwise) {
    // ScheduleNotification fills in the request code on the object it is given, even when it
    // returns -1 because nothing was scheduled.
    AndroidNotificationConfiguration drawn(60, "Title", "Sub", "Ticker");
    EXPECT_EQ(VelmoraCommonWrapper::ScheduleNotification(drawn), -1) << "no plug-in here";
    EXPECT_GE(drawn.requestCode, 0);
    AndroidNotificationConfiguration kept(60, "Title", "Sub", "Ticker");
    kept.requestCode = 7;
    VelmoraCommonWrapper::ScheduleNotification(kept);
    EXPECT_EQ(kept.requestCode, 7);
    const auto json = nlohmann::json::parse(kept.ToJson());
    EXPECT_EQ(json["secondsFromNow"], 60);
    EXPECT_EQ(json["requestCode"], 7);
    EXPECT_EQ(json["cancelsNotificationId"], -1);
    EXPECT_EQ(json["sound"], true);

    // A file that does not exist reads as an empty string. A second write replaces the first, and
    // the line end stored in the file is taken off again on reading.
    EXPECT_EQ(VelmoraCommonWrapper::GetStringFromPersistentDataPath("android_id"), "");
    VelmoraCommonWrapper::SetStringToPersistentDataPath("android_id", "first");
    VelmoraCommonWrapper::SetStringToPersistentDataPath("android_id", "second");
    EXPECT_EQ(ReadFile("android_id"), "second\n");
    EXPECT_EQ(VelmoraCommonWrapper::GetStringFromPersistentDataPath("android_id"), "second");
}

}  // namespace
}  // namespace mv8k::entry
