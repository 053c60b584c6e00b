/*
 * Runs the checks that AddRiderContentChecks registers and fails on errors whose file path
 * contains "riders/", leaving other content's mistakes aside. TearDown clears the registered
 * checks, so none carry over into a later test.
 */
#include "vehicles/riders/rider_content_check.h"

#include "engine/assets/content_check.h"
#include "rider_fixture.h"

namespace mv8k::vehicles {
namespace {

class RiderContentCheckTest : public RiderFixture {
protected:
    void TearDown() override {
        engine::ContentCheck::Reset();
        RiderFixture::TearDown();
    }
};

TEST_F(RiderContentCheckTest, TheRidersContentLoadsWithoutMistakes) {
    AddRiderContentChecks();
    std::vector<std::string> mistakes;
    for (const auto& error : engine::ContentCheck::Run())
        if (error.file.find("riders/") != std::string::npos) mistakes.push_back(error.text());
    EXPECT_TRUE(mistakes.empty()) << mistakes.front();
}

}  // namespace
}  // namespace mv8k::vehicles
