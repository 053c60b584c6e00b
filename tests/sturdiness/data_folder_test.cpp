// A data folder that takes no writes is named, with its reason, before the game relies on it.
#include "engine/os/data_folder.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace mv8k::engine {
namespace {

class DataFolderProblem : public testing::Test {
protected:
    void SetUp() override {
        _root = std::filesystem::temp_directory_path() / ("mv8k-data-problem-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root);
    }
    void TearDown() override {
        DataFolder::Reset();
        std::filesystem::remove_all(_root);
    }
    std::filesystem::path _root;
};

TEST_F(DataFolderProblem, AWritableFolderHasNone) {
    DataFolder::Set(_root / "data");
    EXPECT_EQ(DataFolder::WriteProblem(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(_root / "data"));  // the check leaves nothing behind
}

TEST_F(DataFolderProblem, AFolderThatCannotBeMadeIsNamed) {
    std::ofstream(_root / "file") << "x";
    DataFolder::Set(_root / "file" / "data");
    const auto problem = DataFolder::WriteProblem();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find((_root / "file" / "data").string()), std::string::npos) << *problem;
    EXPECT_NE(problem->find("Not a directory"), std::string::npos) << *problem;
}

// A file size limit stands in for a full disk: writes beyond it fail as they would on one.
TEST_F(DataFolderProblem, AFullFolderIsNamed) {
    DataFolder::Set(_root / "data");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto problem = DataFolder::WriteProblem();
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, handler);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("cannot save"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace mv8k::engine
