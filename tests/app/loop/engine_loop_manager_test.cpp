/*
 * Exercises the manager that calls registered updatables once a frame and hosts routines. A
 * constructed manager owns a handler on a scene object, enabled only while an updatable is
 * registered. Routine containers are scene objects below that handler, so they disappear with it
 * when the manager is deconstructed. Tests drive frames by hand with Step and read the order of
 * calls from the journal.
 */
#include "app/loop/engine_loop_manager.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/components/app_component_registry.h"
#include "app/features/app_node.h"
#include "app/loop/core_feature.h"
#include "app/loop/routine_container.h"
#include "app/loop/updatable.h"
#include "engine/core/type.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {
namespace {

using Journal = std::vector<std::string>;

struct Tick : IUpdatable {
    Tick(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Update() override {
        journal.push_back(name);
        // Runs after the entry is written, so the journal shows the call even if the hook throws.
        if (onUpdate) onUpdate();
    }
    Journal& journal;
    std::string name;
    std::function<void()> onUpdate;
};

// The pointer is copied into the coroutine frame, so the journal must outlive the routine. With
// zero steps the body ends without ever suspending.
engine::Routine C_Steps(Journal* journal, int steps) {
    for (int i = 0; i < steps; ++i) {
        journal->push_back("step " + std::to_string(i));
        co_await engine::NextFrame();
    }
}

// Never ends by itself, so it has to be stopped or lose its container.
engine::Routine C_Forever(Journal* journal) {
    for (;;) {
        journal->push_back("forever");
        co_await engine::NextFrame();
    }
}

// Waits on a routine that never returns, so stopping this one must also end the inner one.
engine::Routine C_Nesting(Journal* journal) {
    co_await C_Forever(journal);
}

class EngineLoopManagerTest : public AppFixture {
protected:
    // The node is set before Construct, since its root decides where the handler goes; an empty
    // root puts it in the kept scene.
    std::shared_ptr<EngineLoopManager> MakeManager(engine::Handle<engine::Transform> root = {}) {
        auto node = AppNode::CreateNode("Package", root);
        nodes.push_back(node);
        auto manager = std::make_shared<EngineLoopManager>();
        manager->SetNode(node);
        manager->Construct();
        return manager;
    }
    // Holds a share of each node, so the nodes live until the test ends.
    std::vector<std::shared_ptr<AppNode>> nodes;
    // The ticks refer to the journal of the base class, which is constructed before them.
    Tick a{journal, "a"}, b{journal, "b"}, c{journal, "c"};
};

TEST_F(EngineLoopManagerTest, HandlerRunsOnlyWhileSomethingIsRegistered) {
    auto manager = MakeManager();
    const auto handler = manager->engineHandler();
    EXPECT_EQ(handler->sceneObject().name(), "EngineHandler#1");
    EXPECT_FALSE(handler->enabled());

    manager->AddUpdatable(a);
    EXPECT_TRUE(handler->enabled());
    // A second add of the same object is a second entry: it is called twice a frame and takes two
    // removals to clear.
    manager->AddUpdatable(a);
    Step();
    EXPECT_EQ(journal, (Journal{"a", "a"}));

    manager->RemoveUpdatable(a);
    EXPECT_TRUE(handler->enabled());
    manager->RemoveUpdatable(a);
    EXPECT_FALSE(handler->enabled());
    Step();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(EngineLoopManagerTest, UpdatesOverTheLiveListInOrder) {
    auto manager = MakeManager();
    manager->AddUpdatable(a);
    manager->AddUpdatable(b);
    manager->AddUpdatable(c);
    // a removes itself: b slides into its place and waits for the next frame. b adds a, which runs at once.
    a.onUpdate = [&] {
        manager->RemoveUpdatable(a);
        a.onUpdate = nullptr;
    };
    Step();
    EXPECT_EQ(journal, (Journal{"a", "c"}));

    journal.clear();
    // The list is now b, c. The hook makes it b, c, a, and since the loop follows the current
    // length it reaches a in the same frame.
    b.onUpdate = [&] {
        manager->AddUpdatable(a);
        b.onUpdate = nullptr;
    };
    Step();
    EXPECT_EQ(journal, (Journal{"b", "c", "a"}));
}

TEST_F(EngineLoopManagerTest, AFailingUpdatableIsLoggedAndTheOthersStillRun) {
    auto manager = MakeManager();
    manager->AddUpdatable(a);
    manager->AddUpdatable(b);
    a.onUpdate = [] { throw std::runtime_error("broken"); };
    Step();
    // The exception is caught around the single call, so b still gets its turn.
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(EngineLoopManagerTest, HandlerGoesUnderTheRootOrIsKeptAcrossScenes) {
    auto& root = engine::SceneObject::Create("Race");
    auto kept = MakeManager();
    auto placed = MakeManager(engine::Handle<engine::Transform>(root.transform()));
    EXPECT_EQ(placed->engineHandler()->sceneObject().name(), "EngineHandler#2");
    EXPECT_EQ(placed->engineHandler()->transform().parent(), &root.transform());
    EXPECT_EQ(kept->engineHandler()->sceneObject().scene(), &engine::SceneManager::Instance().keptScene());
    EXPECT_EQ(placed->managerId(), 1);

    const auto handler = placed->engineHandler();
    placed->Deconstruct();
    // The object goes with the frame, after which the handle taken above reads as null.
    Step();
    EXPECT_EQ(handler, nullptr);
    EXPECT_EQ(placed->managerId(), 0);
    EXPECT_EQ(MakeManager()->engineHandler()->sceneObject().name(), "EngineHandler#3");  // never reused
}

TEST_F(EngineLoopManagerTest, RoutineContainersTrackTheirRoutinesById) {
    auto manager = MakeManager();
    auto container = manager->CreateRoutineContainer();
    EXPECT_EQ(container->sceneObject().name(), "IRoutineContainer#0");
    EXPECT_EQ(container->transform().parent(), &manager->engineHandler()->transform());
    EXPECT_EQ(manager->CreateRoutineContainer()->sceneObject().name(), "IRoutineContainer#1");

    const int32_t steps = container->StartNew(C_Steps(&journal, 2));
    // The ids start at 0, so 0 is a valid id and must not be read as "none".
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(journal, (Journal{"step 0"}));  // the first step runs inside the start
    EXPECT_TRUE(container->IsRunning(steps));
    // The first frame resumes the routine to write "step 1"; the second lets its loop end.
    Step(2);
    EXPECT_EQ(journal, (Journal{"step 0", "step 1"}));
    EXPECT_FALSE(container->IsRunning(steps));

    const int32_t nested = container->StartNew(C_Nesting(&journal));
    EXPECT_EQ(nested, 1);
    // An unknown id is ignored.
    container->Stop(7);  // never started
    container->Stop(nested);
    EXPECT_FALSE(container->IsRunning(nested));
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty());  // the nested routine ended with its wrapper
}

TEST_F(EngineLoopManagerTest, ARoutineThatEndsInItsFirstStepIsGoneByTheNextFrame) {
    auto container = MakeManager()->CreateRoutineContainer();
    // With zero steps the routine has already ended when StartNew hands out its id.
    const int32_t id = container->StartNew(C_Steps(&journal, 0));
    Step();
    EXPECT_FALSE(container->IsRunning(id));
}

TEST_F(EngineLoopManagerTest, ContainersEndWithTheirManager) {
    auto manager = MakeManager();
    auto container = manager->CreateRoutineContainer();
    const int32_t id = container->StartNew(C_Forever(&journal));
    // Takes effect without a frame, and the container accepts new routines afterwards.
    container->StopAll();
    EXPECT_FALSE(container->IsRunning(id));

    container->StartNew(C_Forever(&journal));
    manager->Deconstruct();
    Step();  // the handler's object goes at the end of this frame, its containers with it
    EXPECT_EQ(container, nullptr);
    journal.clear();
    Step();
    EXPECT_TRUE(journal.empty());
    // A deconstructed manager has no handler to hang a container on and returns an unassigned
    // handle.
    EXPECT_FALSE(manager->CreateRoutineContainer().isAssigned());
}

TEST_F(EngineLoopManagerTest, DestroyingAContainerTwiceIsHarmless) {
    auto container = MakeManager()->CreateRoutineContainer();
    container->StartNew(C_Forever(&journal));
    // Both calls come before the frame step, after which the handle reads as null.
    container->Destroy();
    container->Destroy();
    Step();
    EXPECT_EQ(container, nullptr);
}

TEST_F(EngineLoopManagerTest, CoreFeatureAddsTheLoopAndSetsTheFrameRate) {
    auto node = AppNode::CreateNode("Core");
    node->AddFeature(std::make_shared<CoreFeature>());
    node->Construct();
    // The rate is set on the global loop and not on the node, so it holds for the whole engine.
    EXPECT_EQ(engine::EngineLoop::Instance().targetFrameRate, 60);
    EXPECT_NE(node->GetComponent<EngineLoopManager>(), nullptr);
    EXPECT_EQ(AppComponentRegistry::Get<EngineLoopManager>(), node->GetComponent<EngineLoopManager>());
    EXPECT_NE(engine::Types().Find("CoreFeature"), nullptr);
}

}  // namespace
}  // namespace mv8k::app
