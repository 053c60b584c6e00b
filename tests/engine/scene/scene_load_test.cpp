/*
 * Loads scenes through a builder that the fixture installs and checks when the new scene, the old
 * one and the completion event take effect. LoadSceneAsync only queues the work: the build, the
 * swap and the event happen in the engine's next step. While the builder runs, new objects join
 * the scene being built, and their hooks are held back until it stands, so the probes can be named
 * before they log.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_behaviour.h"
#include "engine_fixture.h"

namespace mv8k::engine {
namespace {

// Global rather than a member of Probe, because on an active object the created hook runs inside
// AddComponent, before a member could be set.
std::vector<std::string>* loadJournal = nullptr;

struct Probe : SceneBehaviour {
    void OnCreated() override { loadJournal->push_back(name() + ".created"); }
    void OnEnabled() override { loadJournal->push_back(name() + ".enabled"); }
    void OnDestroyed() override { loadJournal->push_back(name() + ".destroyed"); }
};

class SceneLoadTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loadJournal = &journal;
        // Each scene holds one object named after it, with a child, and a probe on each.
        SceneManager::Instance().SetSceneBuilder([this](Scene& scene, const std::function<void(float)>& report) {
            // A load can fail in two ways: the builder returns false for a scene it does not have,
            // or a fault is thrown while it builds.
            if (scene.name() == "missing") return false;
            if (scene.name() == "broken") ThrowFault("bad content");
            auto& root = SceneObject::Create(scene.name());
            root.AddComponent<Probe>().SetName(scene.name());
            report(0.5f);
            // Read from inside the builder to show that a report is visible at once; tests that
            // leave load empty get -1.
            progressSeen = load ? load->progress() : -1;
            auto& child = SceneObject::Create("child", &root.transform());
            child.AddComponent<Probe>().SetName(scene.name() + "/child");
            journal.push_back("built " + scene.name());
            return true;
        });
    }
    Scene& Active() { return SceneManager::Instance().activeScene(); }

    std::shared_ptr<SceneLoad> load;
    float progressSeen = 0;
};

TEST_F(SceneLoadTest, AReplacingLoadSwapsAtTheFrameBoundaryAndKeepsKeptObjects) {
    auto& old = SceneObject::Create("old");
    old.AddComponent<Probe>().SetName("old");
    auto& kept = SceneObject::Create("kept");
    kept.AddComponent<Probe>().SetName("kept");
    kept.KeepAcrossScenes();
    Step();
    journal.clear();

    // Has to be stored before the step, since the builder reads it through the fixture.
    load = SceneManager::Instance().LoadSceneAsync("level");
    bool completed = false;
    const Subscription done = load->completed.Subscribe([&](const SceneLoad& finished) {
        completed = true;
        EXPECT_EQ(&finished, load.get());
        EXPECT_EQ(Active().name(), "level");
    });
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(Active().name(), "Untitled");
    Step();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(load->succeeded());
    EXPECT_EQ(load->progress(), 1);
    EXPECT_EQ(progressSeen, 0.5f);
    EXPECT_EQ(load->scene(), &Active());
    // The new objects' hooks run once the scene stands and the old one is gone.
    EXPECT_EQ(journal, (std::vector<std::string>{"built level", "old.destroyed", "level.created", "level.enabled",
                                                 "level/child.created", "level/child.enabled"}));
    // The kept scene is not listed, so the count is 1 although the kept object still lives in a
    // scene of its own.
    ASSERT_EQ(SceneManager::Instance().scenes().size(), 1u);
    EXPECT_EQ(Active().rootCount(), 1u);
    EXPECT_TRUE(kept.isAlive());
    EXPECT_EQ(kept.scene(), &SceneManager::Instance().keptScene());
}

TEST_F(SceneLoadTest, AnAdditiveLoadJoinsAndLeavesTheActiveScene) {
    // The result may be dropped: the load goes on without the caller's pointer.
    SceneManager::Instance().LoadSceneAsync("menu");
    Step();
    auto overlay = SceneManager::Instance().LoadSceneAsync("overlay", LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(overlay->succeeded());
    EXPECT_EQ(Active().name(), "menu");
    EXPECT_EQ(SceneManager::Instance().scenes().size(), 2u);
    EXPECT_EQ(overlay->scene()->roots()[0]->name(), "overlay");
    // New objects still go to the active scene.
    EXPECT_EQ(SceneObject::Create("more").scene(), &Active());
}

TEST_F(SceneLoadTest, AFailedLoadReportsItselfAndLeavesTheScenesAlone) {
    SceneManager::Instance().LoadSceneAsync("menu");
    Step();
    journal.clear();
    auto missing = SceneManager::Instance().LoadSceneAsync("missing");
    auto broken = SceneManager::Instance().LoadSceneAsync("broken");
    // Both queued loads are worked off in this one step, and the first failure does not hold up
    // the second.
    Step();
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->succeeded());
    EXPECT_FALSE(broken->succeeded());
    EXPECT_EQ(missing->scene(), nullptr);
    EXPECT_EQ(Active().name(), "menu");
    EXPECT_EQ(SceneManager::Instance().scenes().size(), 1u);
    EXPECT_EQ(errors.size(), 3u);  // two loads, and the fault of one
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace mv8k::engine
