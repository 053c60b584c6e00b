/*
 * Boots the application from fixture content and checks the whole way from the Boot scene to the
 * Start scene. The test drives the frame loop itself, samples the startup initiator after each
 * step, and then reads the log, the database and the scenes to see what the boot left behind. The
 * helpers find objects among the root objects of the scenes, first of all the kept scene, whose
 * objects outlive a scene change.
 */
#include <algorithm>

#include "app/db/db_list.h"
#include "app/db/db_test_fixture.h"
#include "app/features/app_node.h"
#include "app/packages/app_module_initialization.h"
#include "app/packages/app_package_info.h"
#include "app/startup/app_startup_initiator.h"
#include "engine/render/render_assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app::testing_db {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class BootTest : public DBTest {
protected:
    BootTest() : DBTest("tests/app/boot/fixtures") {}
    void SetUp() override {
        DBTest::SetUp();
        engine::RenderAssets::Install();  // as the game installs its content
    }

    // Only root objects are searched. Null means that no initiator is there yet, which is normal
    // while the scene is still loading.
    AppStartupInitiator* Initiator() {
        for (engine::SceneObject* root : engine::SceneManager::Instance().keptScene().roots())
            if (auto* initiator = root->GetComponent<AppStartupInitiator>()) return initiator;
        for (const auto& scene : engine::SceneManager::Instance().scenes())
            for (engine::SceneObject* root : scene->roots())
                if (auto* initiator = root->GetComponent<AppStartupInitiator>()) return initiator;
        return nullptr;
    }
    engine::SceneObject* KeptRoot(std::string_view name) {
        for (engine::SceneObject* root : engine::SceneManager::Instance().keptScene().roots())
            if (root->name() == name) return root;
        return nullptr;
    }
};

TEST_F(BootTest, TheBootSceneRunsItsStepsThroughTheFrameLoop) {
    engine::SceneManager::Instance().LoadSceneAsync("Boot");
    std::vector<float> progress;
    // The limit makes a boot that never finishes fail at the assertions below instead of hanging
    // the test.
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        const AppStartupInitiator* initiator = Initiator();
        if (!initiator) continue;
        // Taken before the state is checked, so the value of the finishing frame is in the list as
        // well.
        progress.push_back(initiator->initializationProgress());
        if (initiator->state() == StartupState::Initialized) break;
    }
    AppStartupInitiator* initiator = Initiator();
    ASSERT_NE(initiator, nullptr);
    ASSERT_EQ(initiator->state(), StartupState::Initialized);
    // Equal neighbours are allowed, as progress may stand still for some frames, but it must not
    // fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);

    // The steps ran in order with their weights: 1, 3 and 2 of 6.
    std::vector<std::string> finished;
    for (const auto& line : Lines(engine::LogLevel::Info))
        if (line.starts_with("Finish step")) finished.push_back(line);
    ASSERT_EQ(finished.size(), 3u);
    EXPECT_THAT(finished[0], HasSubstr("\"Database\""));
    // The percentages are running sums of the weights: 1/6 is 16.67%, (1 + 3)/6 is 66.67% and (1 +
    // 3 + 2)/6 is 100%.
    EXPECT_THAT(finished[0], HasSubstr("16.67%"));
    EXPECT_THAT(finished[1], HasSubstr("\"Core package\""));
    EXPECT_THAT(finished[1], HasSubstr("66.67%"));
    EXPECT_THAT(finished[2], HasSubstr("100.00%"));

    // The database and the core package came from content; the package's root outlives the scene change.
    ASSERT_NE(DBList::GetItem<AppPackageInfo>("Core"), nullptr);
    engine::SceneObject* root = KeptRoot("Core@Modules");
    // An ASSERT ends the test here, so a missing root does not lead to a null dereference in the
    // next line.
    ASSERT_NE(root, nullptr);
    auto* handler = root->GetComponent<AppModuleInitialization::AppNodeDestroyHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->node->isConstructed());
    EXPECT_EQ(handler->node->featureCount(), 1u);
    EXPECT_EQ(engine::SceneManager::Instance().activeScene().name(), "Start");

    // The start scene shows its localised title.
    EXPECT_THAT(Lines(engine::LogLevel::Info), Contains("Ready to ride"));
    // The boot must also be quiet: one error, warning or content mistake on the way fails the
    // test, even when the end state is right.
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
    EXPECT_TRUE(Lines(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(ContentMistakes().empty());
}

}  // namespace
}  // namespace mv8k::app::testing_db
