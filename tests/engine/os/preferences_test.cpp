/*
 * Checks a typed key-value store kept as a text file: a header line, then one line per key with a
 * type letter, the escaped key and the value. Changes stay in memory until Save, so the tests open
 * a second store on the same folder to see what reached the disk. Damaged files are moved aside,
 * and a failed save loses neither the old file nor the pending changes. The last test covers the
 * process-wide store and its place in the data folder.
 */
#include "engine/os/preferences.h"

#include <cmath>
#include <limits>

#include "engine/os/data_folder.h"
#include "engine/os/safe_file.h"
#include "os_fixture.h"

namespace mv8k::engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public OsTest {
protected:
    // Drops the process-wide store and folder choice before the base destructor deletes the files
    // under them.
    ~PreferencesTest() override {
        Preferences::Reset();
        DataFolder::Reset();
    }
    fs::path File() const { return folder / Preferences::fileName; }
};

TEST_F(PreferencesTest, ValuesSurviveAReopen) {
    // Keys that could break a line-based format: separators, escapes, control bytes, a leading
    // space, non-ASCII text, and one that looks like a stored line itself.
    const std::string oddKeys[] = {"line\nbreak", "two words", "back\\slash\\", "tab\there", "",
                                   "\x01\x7f",    "ключ ✓",    " lead",         "s x 1"};
    {
        Preferences preferences(folder);
        preferences.SetInt("musicEnabled", 1);
        preferences.SetInt("min", std::numeric_limits<int32_t>::min());
        preferences.SetInt("max", std::numeric_limits<int32_t>::max());
        preferences.SetFloat("tenth", 0.1f);
        // The smallest positive float; it survives only if the text keeps enough precision for
        // exact reading.
        preferences.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        preferences.SetFloat("infinite", -std::numeric_limits<float>::infinity());
        preferences.SetFloat("nan", std::nanf(""));
        preferences.SetString("GAME_REMARKS", R"({"shop":-12, "a b":"c\"d"})");
        preferences.SetString("odd", "  line\nbreak\r\n\\n \x1b trailing ");
        for (const std::string& key : oddKeys) preferences.SetString(key, key + "!");
        ASSERT_TRUE(preferences.Save());
    }
    // The first store is gone by now, so everything read here comes from the file.
    const Preferences reopened(folder);
    EXPECT_EQ(reopened.GetInt("musicEnabled"), 1);
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(reopened.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(reopened.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reopened.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
    // NaN never equals itself, so it needs its own test.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(reopened.GetString("GAME_REMARKS"), R"({"shop":-12, "a b":"c\"d"})");
    EXPECT_EQ(reopened.GetString("odd"), "  line\nbreak\r\n\\n \x1b trailing ");
    for (const std::string& key : oddKeys) EXPECT_EQ(reopened.GetString(key), key + "!") << key;
    EXPECT_TRUE(warnings.empty());

    // One readable line a key.
    const std::string text = SafeFile::Read(File()).value();
    EXPECT_TRUE(text.starts_with("mv8k-preferences 1\n")) << text;
    // The newline in front ties the match to the start of a line.
    EXPECT_NE(text.find("\ni musicEnabled 1\n"), std::string::npos) << text;
    // A space ends the key, so spaces inside it are written as \x20. The value runs to the end of
    // the line and may keep its own.
    EXPECT_NE(text.find("\ns two\\x20words two words!\n"), std::string::npos) << text;
}

TEST_F(PreferencesTest, TypesAreKeptApart) {
    Preferences preferences(folder);
    EXPECT_FALSE(preferences.HasKey("soundEnabled"));
    EXPECT_EQ(preferences.GetInt("soundEnabled"), 0);
    EXPECT_EQ(preferences.GetString("soundEnabled", "none"), "none");

    preferences.SetInt("soundEnabled", 1);
    EXPECT_TRUE(preferences.HasKey("soundEnabled"));
    // Reading with another type gives the caller's default; the stored 1 is not converted to text.
    EXPECT_EQ(preferences.GetString("soundEnabled", "none"), "none");
    EXPECT_EQ(preferences.GetFloat("soundEnabled", 2.5f), 2.5f);

    preferences.SetString("id", "7");
    // A whole number stored as a float must come back as one, so the type has to be saved with it.
    preferences.SetFloat("volume", 1.0f);
    ASSERT_TRUE(preferences.Save());
    const Preferences reopened(folder);
    EXPECT_EQ(reopened.GetInt("id", -1), -1);
    EXPECT_EQ(reopened.GetString("id"), "7");
    EXPECT_EQ(reopened.GetInt("volume", -1), -1);
    EXPECT_EQ(reopened.GetFloat("volume"), 1.0f);

    // Setting another type replaces the value.
    preferences.SetString("soundEnabled", "on");
    // A key holds one value of one type, so the earlier int is gone.
    EXPECT_EQ(preferences.GetInt("soundEnabled", -1), -1);
    EXPECT_EQ(preferences.GetString("soundEnabled"), "on");
}

TEST_F(PreferencesTest, DeletionsAreSaved) {
    Preferences preferences(folder);
    preferences.SetInt("a", 1);
    preferences.SetInt("b", 2);
    ASSERT_TRUE(preferences.Save());
    preferences.DeleteKey("a");
    // Deleting an unknown key is allowed and does nothing.
    preferences.DeleteKey("missing");
    EXPECT_FALSE(preferences.HasKey("a"));
    ASSERT_TRUE(preferences.Save());
    // A fresh store reads the file, which shows that the deletion was written and not just
    // remembered.
    EXPECT_FALSE(Preferences(folder).HasKey("a"));
    EXPECT_EQ(Preferences(folder).GetInt("b"), 2);

    preferences.DeleteAll();
    ASSERT_TRUE(preferences.Save());
    EXPECT_FALSE(Preferences(folder).HasKey("b"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const std::string header = "mv8k-preferences 1\n";
    // Each text has a flaw that must reject the whole file, not just one line. 2147483648 is one
    // more than an int32_t holds, a last line without its newline counts as cut off, and a key may
    // appear only once.
    const std::string damaged[] = {
        "",
        "not a store\n",
        "mv8k-preferences 2\ni a 1\n",
        header + "i a 1",  // cut off
        header + "i a one\n",
        header + "i a 2147483648\n",
        header + "f a 1.5x\n",
        header + "x a 1\n",
        header + "s a bad\\q\n",
        header + "s a bad\\x4\n",
        header + "s a raw\ttab\n",
        header + "i a\n",
        header + "i a 1\ni a 2\n",
        header + "i a 1\r\n",
    };
    int n = 0;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(SafeFile::Write(File(), text));
        // Cleared each round, so the count below belongs to this file alone.
        warnings.clear();
        const Preferences preferences(folder);
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_FALSE(fs::exists(File()));
        fs::path aside = File();
        // Files set aside earlier stay in place, so the number rises by one each round.
        aside += ".corrupt-" + std::to_string(++n);
        // The damaged text is kept unchanged, so its contents can still be recovered.
        EXPECT_EQ(SafeFile::Read(aside), text);
    }
    // After the damage a new store can save under the normal name again.
    Preferences preferences(folder);
    preferences.SetInt("a", 3);
    ASSERT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(folder).GetInt("a"), 3);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideToo) {
    // A directory under the file's name cannot be read as a file, whatever rights the user has.
    fs::create_directories(File() / "inside");
    const Preferences preferences(folder);
    EXPECT_EQ(warnings.size(), 1u);
    // It is renamed as a whole, with its contents.
    EXPECT_TRUE(fs::is_directory(folder / "preferences.corrupt-1" / "inside"));
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndTheChanges) {
    Preferences preferences(folder);
    preferences.SetString("GAME_REMARKS", "old");
    ASSERT_TRUE(preferences.Save());
    const std::string old = SafeFile::Read(File()).value();

    preferences.SetString("GAME_REMARKS", std::string(4096, 'n'));
    bool saved = true;
    {
        // The limit lies just above the old size, so the longer text fails partway through
        // writing, not at the first byte. The block lifts the limit again before the checks.
        const FileSizeLimit full(old.size() + 8);
        saved = preferences.Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(warnings.size(), 1u);
    // The unfinished write must not have touched the real file.
    EXPECT_EQ(SafeFile::Read(File()), old);
    EXPECT_EQ(Preferences(folder).GetString("GAME_REMARKS"), "old");

    // The store still holds the new text, so saving again succeeds without setting it anew.
    ASSERT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(folder).GetString("GAME_REMARKS"), std::string(4096, 'n'));
}

TEST_F(PreferencesTest, TheProcessWideStoreLivesInTheDataFolder) {
    DataFolder::Set(folder / "data");
    EXPECT_TRUE(Preferences::Flush()) << "nothing to save before first use";
    // Flushing an unused store must not create the folder either.
    EXPECT_FALSE(fs::exists(folder / "data"));

    Preferences::Instance().SetInt("tiltControlsEnabled", 1);
    EXPECT_EQ(Preferences::Instance().file(), folder / "data" / "preferences");
    ASSERT_TRUE(Preferences::Flush());
    // Drops the store in memory, so the next Instance call has to read the saved file.
    Preferences::Reset();
    EXPECT_EQ(Preferences::Instance().GetInt("tiltControlsEnabled"), 1);
}

}  // namespace
}  // namespace mv8k::engine
