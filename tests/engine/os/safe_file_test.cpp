/*
 * Drives SafeFile through real files in the fixture's folder and checks both what lands on disk
 * and how failure is told. A write replaces the whole content or returns false with the old file
 * intact. A read gives no value both for a missing file and for a failure, so the error code is
 * what tells them apart. The fixture's warnings serve as the second channel: the failing calls
 * without an error code add one each, while the reads that take one leave the list alone.
 */
#include "engine/os/safe_file.h"

#include <fstream>

#include <sys/stat.h>

#include "os_fixture.h"

namespace mv8k::engine {
namespace {

namespace fs = std::filesystem;

using SafeFileTest = OsTest;

// The mask drops the file type bits, leaving only the permissions. The struct starts zeroed, so a
// failed stat yields 0, which cannot match an expected 0600.
mode_t SafeFilePermissions(const fs::path& file) {
    struct stat info {};
    stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

TEST_F(SafeFileTest, ReplacesTheFileWholeAndLeavesNoTemporary) {
    const fs::path file = folder / "settings";
    std::error_code error;
    EXPECT_EQ(SafeFile::Read(file, error), std::nullopt);
    EXPECT_FALSE(error) << "a missing file is no failure";

    ASSERT_TRUE(SafeFile::Write(file, "first\n"));
    // The explicit length keeps the embedded zero byte; built from the literal alone, the string
    // would end after "sec".
    ASSERT_TRUE(SafeFile::Write(file, std::string("sec\0nd", 6)));
    EXPECT_EQ(SafeFile::Read(file), std::string("sec\0nd", 6));
    ASSERT_TRUE(SafeFile::Write(file, ""));
    EXPECT_EQ(SafeFile::Read(file), "");
    SafeFile::Settle();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SafeFileTest, CredentialsAreWrittenOwnerOnly) {
    ASSERT_TRUE(SafeFile::Write(folder / "id", "x", SafeFile::Access::OwnerOnly));
    EXPECT_EQ(SafeFilePermissions(folder / "id"), 0600u);
    // A file that was shared before becomes owner-only when rewritten so.
    ASSERT_TRUE(SafeFile::Write(folder / "token", "x"));
    // Setting 0644 by hand makes the starting mode independent of the process umask.
    chmod((folder / "token").c_str(), 0644);
    ASSERT_TRUE(SafeFile::Write(folder / "token", "y", SafeFile::Access::OwnerOnly));
    EXPECT_EQ(SafeFilePermissions(folder / "token"), 0600u);
}

TEST_F(SafeFileTest, AFullDiskLeavesTheOldFileWhole) {
    const fs::path file = folder / "settings";
    ASSERT_TRUE(SafeFile::Write(file, "old"));
    // Starts as true so that only a false returned by Write can satisfy the check below.
    bool saved = true;
    {
        const FileSizeLimit full(16);
        saved = SafeFile::Write(file, std::string(4096, 'n'));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(SafeFile::Read(file), "old");
    EXPECT_FALSE(fs::exists(folder / "settings.tmp"));
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SafeFileTest, WritesThatCannotLandFailAsValues) {
    // A folder in the way of the target, and a folder that is missing.
    fs::create_directories(folder / "busy" / "inside");
    EXPECT_FALSE(SafeFile::Write(folder / "busy", "text"));
    EXPECT_TRUE(fs::is_directory(folder / "busy" / "inside"));
    EXPECT_FALSE(fs::exists(folder / "busy.tmp"));
    EXPECT_FALSE(SafeFile::Write(folder / "missing" / "file", "text"));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(SafeFileTest, AFileThatExistsButCannotBeReadIsAFailure) {
    std::error_code error;
    EXPECT_EQ(SafeFile::Read(folder, error), std::nullopt);
    EXPECT_TRUE(error);
    EXPECT_EQ(SafeFile::Read(folder), std::nullopt);
    EXPECT_EQ(warnings.size(), 1u);
}

// A damaged file grown to gigabytes is refused from its size, not read into memory; one at the bound is read.
TEST_F(SafeFileTest, AFileLargerThanTheBoundIsAFailure) {
    const fs::path file = folder / "grown";
    std::ofstream(file) << "mv8k";
    fs::resize_file(file, SafeFile::maxReadBytes);
    std::error_code error;
    EXPECT_EQ(SafeFile::Read(file, error).value_or("").size(), SafeFile::maxReadBytes);
    EXPECT_FALSE(error);
    // One byte past the bound catches an off-by-one, and 3 GiB lies beyond the signed 32-bit
    // range.
    for (const uintmax_t size : {uintmax_t{SafeFile::maxReadBytes} + 1, uintmax_t{3} << 30}) {
        fs::resize_file(file, size);  // sparse: takes no room on the disk
        EXPECT_EQ(SafeFile::Read(file, error), std::nullopt);
        EXPECT_EQ(error, std::errc::file_too_large);
    }
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace mv8k::engine
