// A data folder that takes no writes is named, with its reason, before the game relies on it.
#include "engine/os/data_folder.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/full_disk.h"

namespace mv8k::engine {
namespace {

class DataFolderProblem : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that go on side by side out of each other's folders.
        _root = std::filesystem::temp_directory_path() / ("mv8k-data-problem-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root);
    }
    void TearDown() override {
        // The data folder is a static setting, so it is reset before the directory it points to
        // disappears.
        DataFolder::Reset();
        std::filesystem::remove_all(_root);
    }
    std::filesystem::path _root;
};

TEST_F(DataFolderProblem, AWritableFolderHasNone) {
    DataFolder::Set(_root / "data");
    EXPECT_EQ(DataFolder::WriteProblem(), std::nullopt);
    // is_empty throws for a missing path, so this also shows that the folder was created.
    EXPECT_TRUE(std::filesystem::is_empty(_root / "data"));  // the check leaves nothing behind
}

TEST_F(DataFolderProblem, AFolderThatCannotBeMadeIsNamed) {
    // A plain file stands where a parent directory is needed, so creation fails whatever rights
    // the user has.
    std::ofstream(_root / "file") << "x";
    DataFolder::Set(_root / "file" / "data");
    const auto problem = DataFolder::WriteProblem();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find((_root / "file" / "data").string()), std::string::npos) << *problem;
    EXPECT_NE(problem->find("Not a directory"), std::string::npos) << *problem;
}

TEST_F(DataFolderProblem, AFullFolderIsNamed) {
    DataFolder::Set(_root / "data");
    // The lambda limits the full disk to the check itself; writing works again before the result
    // is examined.
    const auto problem = [] {
        testing_support::FullDisk full;
        return DataFolder::WriteProblem();
    }();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("cannot save"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace mv8k::engine
