#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

// Every test program keeps whatever the game writes (preferences, device id, databases) in a folder of its own,
// made fresh here and removed afterwards, so that no test reads or changes the player's own data folder. Tests
// that pick a data folder of their own still do; this is the default they fall back to after a reset.
int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mv8k-test-XXXXXX").string();
    const char* folder = mkdtemp(pattern.data());
    if (!folder) return 2;
    setenv("XDG_DATA_HOME", folder, 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
