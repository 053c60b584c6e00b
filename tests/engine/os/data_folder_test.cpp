/*
 * Checks where the program's data folder lies, when it is created and with which permissions. The
 * default comes from environment variables, and Set overrides it. Choosing a folder creates
 * nothing; the first call to Path does. The choice is process-wide, so the fixture resets it after
 * each test.
 */
#include "engine/os/data_folder.h"

#include <optional>

#include <sys/stat.h>

#include "engine/os/safe_file.h"
#include "os_fixture.h"

namespace mv8k::engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable, or removes it for nothing, while it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : _name(name) {
        // Copied into a string before the change, because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

class DataFolderTest : public OsTest {
protected:
    // Runs before the base destructor, which deletes the temporary folder.
    ~DataFolderTest() override { DataFolder::Reset(); }
};

// Keeps only the owner, group and other bits. If stat fails the zeroed struct gives 0, which
// matches no expected mode.
mode_t Permissions(const fs::path& file) {
    struct stat info {};
    stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

TEST_F(DataFolderTest, DefaultFollowsTheEnvironment) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/rider", "/srv/data/mv8k"},
        {"/srv/data/", "/home/rider", "/srv/data/mv8k"},
        {"relative", "/home/rider", "/home/rider/.local/share/mv8k"},  // invalid, so ignored
        {nullptr, "/home/rider", "/home/rider/.local/share/mv8k"},
        {"", "/home/rider", "/home/rider/.local/share/mv8k"},
    };
    for (const Case& c : cases) {
        // Both variables are restored at the end of each round, so no case sees the values of the
        // one before.
        const Environment dataHome("XDG_DATA_HOME", c.dataHome);
        const Environment home("HOME", c.home);
        EXPECT_EQ(DataFolder::DefaultPath(), fs::path(c.expected)) << (c.dataHome ? c.dataHome : "(unset)");
    }
}

TEST_F(DataFolderTest, IsMadeOwnerOnlyOnFirstUse) {
    // The temporary path lives until the constructor returns, which is long enough because setenv
    // copies the value.
    const Environment dataHome("XDG_DATA_HOME", (folder / "share").c_str());
    EXPECT_FALSE(fs::exists(folder / "share"));
    EXPECT_EQ(DataFolder::Path(), folder / "share" / "mv8k");
    EXPECT_EQ(Permissions(folder / "share" / "mv8k"), 0700u);

    // The empty last part adds a trailing slash, which must be gone from the path returned below.
    DataFolder::Set(folder / "given" / "dir" / "");
    EXPECT_FALSE(fs::exists(folder / "given"));
    EXPECT_EQ(DataFolder::Path(), folder / "given" / "dir");
    EXPECT_EQ(Permissions(folder / "given" / "dir"), 0700u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DataFolderTest, AGivenFolderThatExistsKeepsItsPermissions) {
    fs::create_directory(folder / "shared");
    // Set explicitly, because the process's umask could have taken bits away when the folder was
    // created.
    chmod((folder / "shared").c_str(), 0755);
    DataFolder::Set(folder / "shared" / "." / "");
    EXPECT_EQ(DataFolder::Path(), folder / "shared");
    EXPECT_EQ(Permissions(folder / "shared"), 0755u);
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeWarnsOnceAndWritesFail) {
    // A regular file stands where a parent folder is needed, so creation fails whatever rights the
    // user has.
    ASSERT_TRUE(SafeFile::Write(folder / "file", "in the way"));
    DataFolder::Set(folder / "file" / "data");
    EXPECT_EQ(DataFolder::Path(), folder / "file" / "data");
    // Asked a second time only to show that the warning is not repeated.
    DataFolder::Path();
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(SafeFile::Write(DataFolder::Path() / "preferences", "x"));
    // The second warning comes from the failed write, not from the folder.
    EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace mv8k::engine
