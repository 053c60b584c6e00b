/*
 * Runs package loading, scene loading and startup steps against a small database of fixture
 * records. A package selects its modules, a job initializes them in order of priority, the default
 * initializer clones their templates under a root, and a node then constructs the features found.
 * Scene jobs deconstruct the views of the old scene, load the new one, run an optional
 * pre-construct job and construct the new views. Test features and views write to one shared
 * journal. Jobs come from a pool, so each test disposes its jobs when it is done with them.
 */
#include "app/db/db_resource.h"
#include "app/db/db_test_fixture.h"
#include "app/db/db_utils.h"
#include "app/features/app_node.h"
#include "app/features/asset_feature.h"
#include "app/features/scene_behaviour_feature.h"
#include "app/packages/app_module_initialization.h"
#include "app/packages/app_package_auto_initializer.h"
#include "app/packages/app_package_info.h"
#include "app/packages/app_platforms.h"
#include "app/scenes/scene_info.h"
#include "app/scenes/scene_loader_utils.h"
#include "app/scenes/scene_view_base.h"
#include "app/startup/providers/app_package_init_provider.h"
#include "app/startup/providers/db_init_provider.h"
#include "app/startup/providers/scene_loading_app_init_provider.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace mv8k::app::testing_db {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by the whole file because features and views are created from fixture data, where no
// journal can be handed to them. SetUp clears it; otherwise entries would carry over between
// tests.
std::vector<std::string> journal;

struct TestAssetFeature : AssetFeature {
    std::string label;
    void OnConstruct() override { journal.push_back("construct " + label); }
    void OnDeconstruct() override { journal.push_back("deconstruct " + label); }
    // Publishes the field under the name "label", so that the fixture data can fill it, as with
    // "M8-desktop".
    static void Describe(engine::TypeBuilder<TestAssetFeature>& type) {
        type.Base<AssetFeature>().Field("label", &TestAssetFeature::label);
    }
};

// The counterpart that sits on a scene object and so reaches a node through a cloned template.
struct TestBehaviourFeature : SceneBehaviourFeature {
    std::string label;
    void OnConstruct() override { journal.push_back("construct " + label); }
    void OnDeconstruct() override { journal.push_back("deconstruct " + label); }
    static void Describe(engine::TypeBuilder<TestBehaviourFeature>& type) {
        type.Base<SceneBehaviourFeature>().Field("label", &TestBehaviourFeature::label);
    }
};

// Constructed by a scene job and not by a node.
struct TestView : SceneViewBase {
    std::string label;
    void OnConstruct() override { journal.push_back("construct " + label); }
    void OnDeconstruct() override { journal.push_back("deconstruct " + label); }
    static void Describe(engine::TypeBuilder<TestView>& type) {
        type.Base<SceneViewBase>().Field("label", &TestView::label);
    }
};

// Each module takes `seconds` of real time; one named `failing` throws.
struct SlowInitializer : IAppModuleInitializer {
    // Not owned: the clock belongs to the fixture and must outlive the initializer.
    engine::FakeClock* clock = nullptr;
    double seconds = 0;
    std::string failing;
    std::vector<std::string> loaded;
    void Initialize(const AppModuleInfo& module, engine::Transform&) override {
        // Time passes before the failure check, so a failing module uses up its share of the frame
        // budget as well.
        clock->AdvanceSeconds(seconds);
        // Throws before the name is noted, so a broken module is absent from the loaded list.
        if (module.name() == failing) engine::ThrowFault("broken module");
        loaded.push_back(module.name());
    }
};

// Done when the test says so.
struct ManualJob : foundation::AsyncJob<> {
    // The progress to report, set by the test while the job runs.
    float value = 0;
    void Finish() { OnCompleted(); }

protected:
    bool StartJob() override { return true; }
    float GetJobProgress() const override { return value; }
};

class PackageTest : public DBTest {
protected:
    PackageTest() : DBTest("tests/app/packages/fixtures") {}
    void SetUp() override {
        // The base goes first, so that the types are added to an engine that is already set up.
        DBTest::SetUp();
        engine::Types().Add<TestAssetFeature>("Test.TestAssetFeature", "Test");
        engine::Types().Add<TestBehaviourFeature>("Test.TestBehaviourFeature", "Test");
        engine::Types().Add<TestView>("Test.TestView", "Test");
        journal.clear();
    }
    template <class T = IDBItem>
    std::shared_ptr<T> Record(const std::string& name) {
        auto record = DBList::GetItem<T>(name);
        // ASSERT macros can't be used in a function that returns a value, so a missing record is
        // reported by its name and null is still returned.
        EXPECT_NE(record, nullptr) << name;
        return record;
    }
    std::vector<std::string> Modules(const std::string& package, bool includeInactive) {
        AppModules modules;
        AppPackageUtils::GetPackageModules(Record<AppPackageInfo>(package).get(), includeInactive, modules);
        std::vector<std::string> names;
        for (const auto& module : modules) names.push_back(module->name());
        return names;
    }
    std::vector<std::string> ChildNames(engine::Transform& root) {
        std::vector<std::string> names;
        for (engine::Transform* child : root.children()) names.push_back(child->sceneObject().name());
        return names;
    }
};

TEST_F(PackageTest, ModulesAreChosenByPackageAndPlatformAndOrderedByPriority) {
    EXPECT_THAT(Modules("Core", false), ElementsAre("M4", "M2", "M1", "M3"));
    // The flag appends to the list and does not reorder it: the four modules from above stay in
    // front, and M5 and M6 follow.
    EXPECT_THAT(Modules("Core", true), ElementsAre("M4", "M2", "M1", "M3", "M5", "M6"));
    // M3 also appears under Core, so one module can belong to several packages.
    EXPECT_THAT(Modules("Meta", false), ElementsAre("M3", "M8"));
    EXPECT_FALSE(
        AppPackageUtils::IsModuleInPackage(*Record<AppModuleInfo>("M7"), Record<AppPackageInfo>("Core").get()));

    // M6 lists a phone platform, the desktop for the editor only and a disabled platform.
    EXPECT_FALSE(IAppPlatformableUtils::Supported(*Record<AppModuleInfo>("M6")));
    EXPECT_TRUE(IAppPlatformableUtils::Supported(*Record<AppModuleInfo>("M8")));
    EXPECT_TRUE(IAppPlatformableUtils::Supported(*Record<AppModuleInfo>("M1")));
}

TEST_F(PackageTest, ImplementationsAreFoundByTargetAndPriority) {
    auto m8 = Record("M8");
    const auto& all = ImplementationUtils::GetImplementationsArray(m8.get());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "M8Phone");
    // Compares addresses: a second call returns the same array, so the list is kept and not built
    // anew.
    EXPECT_EQ(&ImplementationUtils::GetImplementationsArray(m8.get()), &all);
    // M8Phone stands first in the array but is passed over, so the choice is the first entry that
    // this platform supports.
    EXPECT_EQ(ImplementationUtils::GetSupportedImplementation(m8.get())->name(), "M8Desktop");
    EXPECT_TRUE(ImplementationUtils::Implemented(m8.get()));

    auto m4 = Record("M4");  // its one implementation is for a disabled platform
    // Having implementations and being implemented are separate questions. M4 has one that can't
    // be used here, and the loading test below logs that "M4 was not initialized".
    EXPECT_TRUE(ImplementationUtils::HasImplementations(m4.get()));
    EXPECT_FALSE(ImplementationUtils::Implemented(m4.get()));
    auto m1 = Record("M1");
    EXPECT_TRUE(ImplementationUtils::Implemented(m1.get()));
    // M1 stands for itself: the same pointer comes back.
    EXPECT_EQ(ImplementationUtils::GetSupportedImplementationOrSelf(m1), m1);
}

TEST_F(PackageTest, APackageLoadsIntoItsNodeAndTearsDownWithItsRoot) {
    auto& root = engine::SceneObject::Create("Core@Modules");
    auto job =
        AppModuleInitialization::CreatePackageInitializationJob(*Record<AppPackageInfo>("Core"), root.transform());
    job->Start();
    // Everything below reads the finished state, so the test stops here if the job is still open.
    ASSERT_TRUE(job->done());  // synchronous without asyncInit
    EXPECT_EQ(job->progress(), 1.0f);
    // Each module gives its asset feature first, then its template's.
    EXPECT_THAT(journal, ElementsAre("construct M2-template", "construct M1-asset", "construct M1-template",
                                     "construct M3-asset"));
    // M3 brings just an asset feature and M4 is skipped, so neither leaves a child; M2 comes
    // before M1 by priority.
    EXPECT_THAT(ChildNames(root.transform()), ElementsAre("M2", "M1"));
    EXPECT_THAT(Lines(engine::LogLevel::Warning), ElementsAre("M4 was not initialized"));
    job->Dispose();

    journal.clear();
    // The job is already disposed, so the teardown hangs on the root alone: destroying it
    // deconstructs the node at once, without a frame step. Features go in the order in which they
    // were constructed.
    engine::ObjectStore::Instance().DestroyImmediate(root);
    EXPECT_THAT(journal, ElementsAre("deconstruct M2-template", "deconstruct M1-asset", "deconstruct M1-template",
                                     "deconstruct M3-asset"));

    // Back from the pool with its defaults.
    auto again = AppModulesInitializationJob::FromPackage(*Record<AppPackageInfo>("Empty"), nullptr);
    // The test still holds the first pointer, so an equal address means that the pool handed out
    // the same object and not new memory at the old place.
    EXPECT_EQ(again, job);
    EXPECT_EQ(again->minInitFPS, 30.0f);
    EXPECT_FALSE(again->asyncInit);
    EXPECT_FALSE(again->logs);
    EXPECT_TRUE(again->modules.empty());
    again->Dispose();
}

TEST_F(PackageTest, AnEmptyPackageCompletesAtOnceWithAnEmptyNode) {
    auto& root = engine::SceneObject::Create("Empty@Modules");
    auto job =
        AppModuleInitialization::CreatePackageInitializationJob(*Record<AppPackageInfo>("Empty"), root.transform());
    // Set before Start, since the list of modules is logged at its beginning.
    job->logs = true;
    job->Start();
    EXPECT_TRUE(job->done());
    // There is nothing to count here, yet progress reads as complete and not as zero.
    EXPECT_EQ(job->progress(), 1.0f);
    // The handler is a component on the root and holds the node, which ties the life of the node
    // to the root. It is there even when no module was loaded.
    auto handler = root.GetComponent<AppModuleInitialization::AppNodeDestroyHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->node->isConstructed());
    EXPECT_EQ(handler->node->featureCount(), 0u);
    auto infos = Lines(engine::LogLevel::Info);
    ASSERT_GE(infos.size(), 3u);
    // The number in brackets is the count of modules; with none, no names follow the heading.
    EXPECT_EQ(infos[0], "Initialization (sync) of app modules (0):\n");
    EXPECT_THAT(infos.back(), HasSubstr("AppNode construct time: "));
    job->Dispose();
}

TEST_F(PackageTest, AsyncLoadingPausesOnceTheFrameBudgetIsSpent) {
    auto initializer = std::make_shared<SlowInitializer>();
    initializer->clock = clock.get();
    initializer->seconds = 0.6;
    initializer->failing = "M2";
    // No root is passed, so the job makes one of its own, checked at the end.
    auto job = AppModulesInitializationJob::FromPackage(*Record<AppPackageInfo>("Core"), nullptr);
    job->moduleInitializer = initializer;
    job->asyncInit = true;
    job->minInitFPS = 0;  // a budget of one second
    // The budget is checked between modules: after M4 0.6 s are used, which leaves room for M2;
    // after M2 it is 1.2 s, and the job pauses.
    job->Start();
    // M4 and M2 ran (1.2 s), so the loading waits for a later frame before M1.
    EXPECT_FALSE(job->done());
    // Two of four modules are handled, and the failed M2 counts as one of them.
    EXPECT_EQ(job->progress(), 0.5f);
    EXPECT_EQ(job->pauses(), 1);
    Step(3);
    ASSERT_TRUE(job->done());
    // M1 and M3 use another 1.2 s, but nothing is left to load after M3, so no second pause
    // follows.
    EXPECT_EQ(job->pauses(), 1);
    // The failing module is logged and skipped; the job still completes.
    EXPECT_THAT(initializer->loaded, ElementsAre("M4", "M1", "M3"));
    // Asserted because the next line reads the first entry.
    ASSERT_EQ(Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_THAT(Lines(engine::LogLevel::Error)[0], HasSubstr("broken module"));
    ASSERT_NE(job->root(), nullptr);
    EXPECT_EQ(job->root()->sceneObject().name(), "Core_Modules");
    job->Dispose();
}

TEST_F(PackageTest, TheDefaultInitializerClonesTheSupportedImplementation) {
    auto& root = engine::SceneObject::Create("Meta");
    auto job = AppModulesInitializationJob::FromPackage(*Record<AppPackageInfo>("Meta"), &root.transform());
    job->Start();
    ASSERT_TRUE(job->done());
    // Meta holds M3 and M8, but M3 has no template to clone, so there is one child.
    ASSERT_EQ(root.transform().children().size(), 1u);
    auto& copy = root.transform().children()[0]->sceneObject();
    // The copy bears the name of the module, while its content comes from the M8Desktop
    // implementation.
    EXPECT_EQ(copy.name(), "M8");
    EXPECT_EQ(copy.GetComponent<TestBehaviourFeature>()->label, "M8-desktop");
    EXPECT_TRUE(journal.empty());  // no node: nothing is constructed
    job->Dispose();
}

TEST_F(PackageTest, TemplatesAndResourcesOfRecords) {
    auto& root = engine::SceneObject::Create("Root");
    // Moves the parent away from the origin, so that a zero local position shows that the copy was
    // placed relative to the parent and not at the world origin.
    root.transform().SetLocalPosition({5, 0, 0});
    auto m1 = Record<AppModuleInfo>("M1");
    auto* feature = DBUtils::InstantiateTemplate<TestBehaviourFeature>(m1.get(), &root.transform());
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(feature->sceneObject().name(), "M1");
    EXPECT_EQ(feature->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(feature->transform().parent(), &root.transform());
    // An unknown key gives null and an error naming both the key and the record; it does not
    // throw.
    EXPECT_EQ(DBUtils::InstantiateTemplate(m1.get(), &root.transform(), "Missing"), nullptr);
    EXPECT_THAT(Lines(engine::LogLevel::Error), ElementsAre("No template with key \"Missing\" for M1"));

    // This component links a scene object back to its record; the lookups below go through it.
    auto& resource = feature->sceneObject().AddComponent<DBResource>();
    resource.SetItem(m1.get());
    resource.SetKey("Template");
    EXPECT_EQ(DBUtils::GetDBItem<AppModuleInfo>(feature), m1);
    // The link leads to a module, so asking for a package gives null and no wrong cast.
    EXPECT_EQ(DBUtils::GetDBItem<AppPackageInfo>(&feature->sceneObject()), nullptr);
    // The root carries no such component, so there is no record to find.
    EXPECT_EQ(DBUtils::GetDBItem(&root), nullptr);
}

TEST_F(PackageTest, ScenesLoadBetweenTheirViews) {
    auto menu = SceneLoaderUtils::CreateSceneLoadingJob(Record<SceneInfo>("Menu").get(), false);
    auto preConstruct = std::make_shared<ManualJob>();
    // Has to be in place before Start; the scene job starts it itself once the scene is loaded.
    menu->preConstruct = preConstruct;
    menu->Start();
    EXPECT_FALSE(menu->done());
    EXPECT_EQ(menu->progress(), 0.0f);
    Step();  // the menu stands; the pre-construct job runs in it
    EXPECT_TRUE(preConstruct->started());
    EXPECT_FALSE(menu->done());
    EXPECT_TRUE(journal.empty());
    // With a pre-construct job the loaded scene counts for three quarters and that job for the
    // rest: 0.75 + 0.25 * 0.5 = 0.875 below.
    EXPECT_EQ(menu->progress(), 0.75f);
    preConstruct->value = 0.5f;
    EXPECT_EQ(menu->progress(), 0.875f);
    // Completes the scene job within the call: the views are constructed here, with no further
    // frame.
    preConstruct->Finish();
    ASSERT_TRUE(menu->done());
    EXPECT_TRUE(menu->result());
    EXPECT_THAT(journal, ElementsAre("construct menu-1", "construct menu-2"));  // the inactive view is skipped
    menu->Dispose();
    // The scene job disposes the job it was given and clears its own fields, so nothing carries
    // over to its next user from the pool.
    EXPECT_TRUE(preConstruct->isDisposed());
    EXPECT_EQ(menu->sceneName, "");
    EXPECT_EQ(menu->preConstruct, nullptr);

    journal.clear();
    auto race = SceneLoaderUtils::CreateSceneLoadingJob("Race", false);
    race->Start();
    // The old views go inside Start, before the new scene is loaded, and in reverse order of their
    // construction.
    EXPECT_THAT(journal, ElementsAre("deconstruct menu-2", "deconstruct menu-1"));
    Step();
    EXPECT_TRUE(race->result());
    EXPECT_THAT(journal.back(), "construct race-start");
    race->Dispose();
}

TEST_F(PackageTest, AMissingSceneFailsAndAStaleLoadCompletesNothing) {
    // An empty name and an unknown one take the same path: the job still completes within Start,
    // but with a false result and a logged error.
    for (const char* name : {"", "Missing"}) {
        auto job = SceneLoaderUtils::CreateSceneLoadingJob(name, false);
        job->Start();
        ASSERT_TRUE(job->done());
        EXPECT_FALSE(job->result());
        job->Dispose();
    }
    EXPECT_THAT(Lines(engine::LogLevel::Error),
                ElementsAre("Can't load scene with name \"\"", "Can't load scene with name \"Missing\""));
    // The cast selects the overload that takes a record. A null record gives a job with an empty
    // name.
    auto nullRecord = SceneLoaderUtils::CreateSceneLoadingJob(static_cast<const SceneInfo*>(nullptr), false);
    EXPECT_EQ(nullRecord->sceneName, "");
    nullRecord->Dispose();

    auto first = SceneLoaderUtils::CreateSceneLoadingJob("Menu", false);
    first->Start();
    // Disposed while the Menu scene is still loading, so its load ends after the job has gone back
    // to the pool.
    first->Dispose();
    auto second = SceneLoaderUtils::CreateSceneLoadingJob("Race", false);
    // The rest depends on this reuse: only if both are the same object could the late end of the
    // Menu load reach the second run.
    ASSERT_EQ(second, first);
    int completions = 0;
    second->SubscribeCompleted([&] { ++completions; });
    second->Start();
    Step();
    // One completion and no menu entries in the journal: the old load neither completed the new
    // job nor constructed its views.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(journal, ElementsAre("construct race-start"));
    second->Dispose();
}

TEST_F(PackageTest, StartupProvidersResetTheDatabaseAndLoadPackagesAndScenes) {
    auto dbInit = engine::Assets::Load<DBInitProvider>("startup/DBInit");
    auto corePackage = engine::Assets::Load<AppPackageInitProvider>("startup/CorePackage");
    auto raceScene = engine::Assets::Load<SceneLoadingAppInitProvider>("startup/RaceScene");
    ASSERT_TRUE(dbInit && corePackage && raceScene);

    // Makes sure that the database is loaded first; without this the check after the reset would
    // prove nothing.
    ASSERT_NE(DBList::GetItem("M1"), nullptr);
    auto reset = dbInit->CreateInitJob();
    reset->Start();
    EXPECT_TRUE(reset->done());
    EXPECT_FALSE(DBList::isInitialized());
    reset->Dispose();

    // The package's modules come from the database that was reset.
    auto load = corePackage->CreateInitJob();
    // Creating the job already looks up the package, which loads the database again before Start.
    EXPECT_TRUE(DBList::isInitialized());
    load->Start();
    EXPECT_TRUE(load->done());
    load->Dispose();
    // The same four features that Core constructs in the loading test above.
    EXPECT_EQ(journal.size(), 4u);
    // The provider chooses the root itself, so the test searches the kept scene for it by name.
    engine::SceneObject* root = nullptr;
    for (engine::SceneObject* kept : engine::SceneManager::Instance().keptScene().roots())
        if (kept->name() == "Core@Modules") root = kept;
    ASSERT_NE(root, nullptr);

    auto scene = raceScene->CreateInitJob();
    // The provider returns a general job; the cast lets the test read the scene settings, while
    // the shared pointer remains the owner.
    auto* sceneJob = dynamic_cast<SceneLoaderUtils::SceneLoadingJob*>(scene.get());
    ASSERT_NE(sceneJob, nullptr);
    EXPECT_EQ(sceneJob->sceneName, "Race");
    EXPECT_FALSE(sceneJob->isAdditive);
    scene->Start();
    Step();
    EXPECT_TRUE(scene->done());
    scene->Dispose();
    // The scene load is not additive, but the package root lies in the kept scene, so M2 and M1
    // are still below it.
    EXPECT_EQ(root->transform().children().size(), 2u);  // the package outlives the scene change
}

TEST_F(PackageTest, AStepForAMissingPackageIsLoggedAndEndsAtOnce) {
    // The provider asset itself exists; the package it names does not. It still returns a job and
    // not null, so a caller can start it like any other, and it is done within Start.
    auto provider = engine::Assets::Load<AppPackageInitProvider>("startup/Missing");
    ASSERT_NE(provider, nullptr);
    auto job = provider->CreateInitJob();
    job->Start();
    EXPECT_TRUE(job->done());
    EXPECT_THAT(Lines(engine::LogLevel::Error), ElementsAre("No package \"Nope\" to initialize"));
    job->Dispose();
}

TEST_F(PackageTest, AnAutoInitializerLoadsItsPackageTemplatesUnderItself) {
    engine::SceneManager::Instance().LoadSceneAsync("Auto");
    Step();
    engine::SceneObject* meta = nullptr;
    // The initializer's object is found in the kept scene and not in "Auto", the scene that
    // brought it.
    for (engine::SceneObject* kept : engine::SceneManager::Instance().keptScene().roots())
        if (kept->name() == "Meta") meta = kept;
    ASSERT_NE(meta, nullptr);
    ASSERT_EQ(meta->transform().children().size(), 1u);
    // M3 is part of Meta too but has no template, so M8 is the only child.
    EXPECT_EQ(meta->transform().children()[0]->sceneObject().name(), "M8");
    EXPECT_THAT(Lines(engine::LogLevel::Info), ::testing::Contains("Init from Awake"));
    EXPECT_TRUE(journal.empty());  // templates only: no node
}

}  // namespace
}  // namespace mv8k::app::testing_db
