/*
 * Checks that application pause and quit events travel from the engine loop through an
 * AppEventProvider to the registered components that handle them, and that lists of parts are
 * constructed and deconstructed in opposite orders. The handlers and parts write to the fixture's
 * journal, so the expected journals fix the order of the calls too. Errors are read from the
 * fixture's log sink.
 */
#include "app/app_events/app_event_provider.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_events/app_utils.h"
#include "app/app_events/application_handlers.h"
#include "app/app_fixture.h"
#include "app/components/app_component.h"
#include "app/components/app_component_registry.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {
namespace {

using Journal = std::vector<std::string>;

struct Both : AppComponent, IApplicationPauseHandler, IApplicationQuitHandler {
    Both(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void OnApplicationPause(bool pauseStatus) override {
        journal.push_back(name + (pauseStatus ? " paused" : " resumed"));
        // Thrown after the journal entry, so a failing handler still shows that it was called.
        if (fail) throw std::runtime_error("broken handler");
    }
    void OnApplicationQuit() override { journal.push_back(name + " quit"); }
    Journal& journal;
    std::string name;
    bool fail = false;
};

struct Part : IConstructable {
    Part(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Construct() override { journal.push_back("+" + name); }
    void Deconstruct() override { journal.push_back("-" + name); }
    Journal& journal;
    std::string name;
};

class AppEventProviderTest : public AppFixture {
protected:
    // The handlers hear events in the order in which they are registered here, first and then
    // second.
    void SetUp() override {
        AppFixture::SetUp();
        AppComponentRegistry::AddComponent(first);
        AppComponentRegistry::AddComponent(second);
    }
    std::shared_ptr<Both> first = std::make_shared<Both>(journal, "first");
    std::shared_ptr<Both> second = std::make_shared<Both>(journal, "second");
};

TEST_F(AppEventProviderTest, ForwardsPauseResumeAndQuitToEveryHandler) {
    engine::SceneObject::Create("Events").AddComponent<AppEventProvider>();
    Step();  // the engine tells behaviours that have started
    auto& loop = engine::EngineLoop::Instance();
    loop.ApplicationPause(true);
    loop.ApplicationPause(false);
    loop.ApplicationQuit();
    EXPECT_EQ(journal, (Journal{"first paused", "second paused", "first resumed", "second resumed", "first quit",
                                "second quit"}));
}

TEST_F(AppEventProviderTest, WithoutAnEnabledProviderNobodyHears) {
    engine::SceneObject::Create("Events").AddComponent<AppEventProvider>().SetEnabled(false);
    // The step gives the provider the same chance to start as in the test above, so being disabled
    // is what keeps it silent.
    Step();
    engine::EngineLoop::Instance().ApplicationPause(true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(AppEventProviderTest, AFailingHandlerDoesNotKeepTheOthersFromHearing) {
    first->fail = true;
    // The provider is called directly, so this test needs neither a step nor the engine loop.
    engine::SceneObject::Create("Events").AddComponent<AppEventProvider>().OnApplicationPause(true);
    EXPECT_EQ(journal, (Journal{"first paused", "second paused"}));
    // The exception does not reach the caller; it ends up as one logged error.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(AppEventProviderTest, ListsConstructForwardAndDeconstructBackward) {
    Part a{journal, "a"}, b{journal, "b"}, c{journal, "c"};
    std::vector<IConstructable*> list{&a, &b, &c};
    AppUtils::ConstructList(list);
    // Walks the list from c back to a and then leaves it empty. The list holds plain pointers to
    // locals, so emptying it destroys no part.
    AppUtils::DeconstructList(list);
    EXPECT_EQ(journal, (Journal{"+a", "+b", "+c", "-c", "-b", "-a"}));
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace mv8k::app
