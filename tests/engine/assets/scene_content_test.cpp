/*
 * Tests how scene and template files become live objects: overrides, references, assets, progress,
 * loading through the scene manager and the reporting of mistakes. Most tests build from the
 * shared fixtures and then look at the objects and at Errors side by side, because a mistake makes
 * the build return false yet leaves the rest standing. The last test writes small scene files of
 * its own to a temporary root. Errors pile up in the fixture's collector, so a test with several
 * builds clears them in between.
 */
#include "engine/assets/scene_content.h"

#include <filesystem>

#include "content_fixture.h"
#include "engine/scene/engine_loop.h"

namespace mv8k::engine::testing_content {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::HasSubstr;

class SceneContentTest : public ContentTest {
protected:
    static SceneObject& Child(SceneObject& object, std::string_view path) {
        // The path is relative to the given object, so the same name finds a different child in
        // each instance.
        Transform* found = object.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->sceneObject();
    }
};

TEST_F(SceneContentTest, TemplateUsesAnotherAndOverridesItsFields) {
    SceneObject* button = SceneContent::Instantiate("templates/ui/PriceButton");
    ASSERT_NE(button, nullptr);
    EXPECT_THAT(Errors(), ElementsAre());
    EXPECT_EQ(button->name(), "PriceButton");

    auto* label = button->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Buy");  // overridden
    EXPECT_EQ(label->size, 14);     // kept from Button
    // Had the hook run between the template's own fields and the override, this would hold the
    // text of Button.
    EXPECT_EQ(label->seenOnCreate, "Buy") << "hooks run once every field is set";

    SceneObject& icon = Child(*button, "Icon");
    EXPECT_EQ(icon.GetComponent<Image>()->color, (Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(icon.transform().localPosition(), glm::vec3(-20, 0, 0));
    // The button has an Image of its own; the override for Icon's colour must not reach it.
    EXPECT_EQ(button->GetComponent<Image>()->color, (Color{1, 1, 1, 1}));

    auto* price = Child(*button, "Price").GetComponent<Label>();
    EXPECT_EQ(price->text, "100");
    EXPECT_EQ(price->align, Align::Right);
    ASSERT_NE(price->style, nullptr);
    EXPECT_EQ(price->style->font, "bold");
}

TEST_F(SceneContentTest, ReferencesResolveInsideEachInstance) {
    Scene& scene = SceneManager::Instance().CreateScene("Shop", true);
    std::vector<float> progress;
    // The scene's own name, Shop, picks the file.
    EXPECT_TRUE(SceneContent::BuildNamedScene(scene, [&](float done) { progress.push_back(done); }));
    EXPECT_THAT(Errors(), ElementsAre());
    // Three root objects share the first 0.9, so each adds 0.9 / 3 = 0.3, and 1 is reported at the
    // end.
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.3f), FloatEq(0.6f), FloatEq(0.9f), 1.0f));
    // An assertion that stops the test, since the next lines index three roots. They are expected
    // in the order of the file.
    ASSERT_EQ(scene.rootCount(), 3u);
    SceneObject& buy = *scene.roots()[0];
    SceneObject& back = *scene.roots()[1];
    SceneObject& panel = *scene.roots()[2];

    // Each instance of Button points at its own icon.
    auto* buyLabel = buy.GetComponent<Label>();
    EXPECT_EQ(buyLabel->target.TryGet(), &Child(buy, "Icon"));
    EXPECT_EQ(buyLabel->icon.TryGet(), Child(buy, "Icon").GetComponent<Image>());
    EXPECT_EQ(back.GetComponent<Label>()->icon.TryGet(), Child(back, "Icon").GetComponent<Image>());
    // A scene's override points across instances, and wins over the template's own reference.
    EXPECT_EQ(back.GetComponent<Label>()->target.TryGet(), &Child(buy, "Price"));
    // The icon field is a handle to a component, so a reference to the object Icon yields its
    // Image.
    EXPECT_EQ(panel.GetComponent<Label>()->icon.TryGet(), Child(back, "Icon").GetComponent<Image>());

    EXPECT_EQ(buy.transform().localPosition(), glm::vec3(0, 10, 0));
    EXPECT_FALSE(back.activeSelf());
    EXPECT_EQ(panel.layer(), 5);
    EXPECT_THAT(panel.GetComponent<Label>()->tags, ElementsAre("a", "b"));
    // A list can mix a root object with a child inside a template's instance.
    EXPECT_THAT(panel.GetComponent<Label>()->links, ElementsAre(Handle(&buy), Handle(&Child(back, "Icon"))));
    EXPECT_EQ(Child(buy, "Price").GetComponent<Label>()->style->size, 24);
    // Assets by path: the same picture for every icon.
    auto* picture = Child(buy, "Icon").GetComponent<Image>()->sprite.TryGet();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->text, "coin picture");
    // Comparing pointers shows that the asset was loaded once and shared.
    EXPECT_EQ(Child(back, "Icon").GetComponent<Image>()->sprite.TryGet(), picture);
}

TEST_F(SceneContentTest, TheSceneLoaderBuildsContentScenesAndAssetsFinishOverFrames) {
    // Connects content scenes to the scene manager, which the LoadSceneAsync calls below rely on.
    SceneContent::Install();
    std::vector<std::string> log;
    Log::SetSink([&](LogLevel, std::string_view line, const EngineObject*) { log.emplace_back(line); });
    auto shop = SceneManager::Instance().LoadSceneAsync("Shop");
    // Additive, so that Shop stays loaded beside it.
    auto bad = SceneManager::Instance().LoadSceneAsync("BadField", LoadSceneMode::Additive);
    auto none = SceneManager::Instance().LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    std::shared_ptr<AssetLoad<Bike>> bike;
    // Runs in the middle of a frame. The test for null makes only the first frame ask, so the
    // second Step finishes that load and starts no other.
    auto asking = EngineLoop::Instance().rendering.Subscribe([&] {
        if (!bike) bike = Assets::LoadAsync<Bike>("records/bikes/Racer");
    });
    EngineLoop::Instance().Step();
    EXPECT_TRUE(shop->isDone());
    EXPECT_EQ(SceneManager::Instance().activeScene().rootCount(), 3u);
    EXPECT_TRUE(bad->succeeded()) << "a mistake inside leaves the rest of the scene standing";
    EXPECT_FALSE(none->succeeded());
    // Only the missing scene is logged as a failed load. The mistake inside BadField goes to the
    // collector alone, as the next check shows.
    EXPECT_THAT(log, ElementsAre("Scene 'Nowhere' couldn't be loaded"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("BadField.yaml:5:"), HasSubstr("no scene 'Nowhere'")));
    ASSERT_NE(bike, nullptr);
    EXPECT_FALSE(bike->isDone()) << "asked for during a frame, done on the next";
    EngineLoop::Instance().Step();
    EXPECT_TRUE(bike->isDone());
    EXPECT_EQ(bike->asset()->name, "Racer");
}

TEST_F(SceneContentTest, ABadFieldIsReportedWithItsLineAndTheRestIsBuilt) {
    Scene& scene = SceneManager::Instance().CreateScene("BadField", true);
    // False means that something was reported, not that nothing was built: the object and its size
    // are checked below.
    EXPECT_FALSE(SceneContent::BuildScene("BadField", scene));
    ASSERT_EQ(Errors().size(), 1u);
    // The known fields are listed in the order in which Label describes them.
    EXPECT_THAT(Errors()[0], HasSubstr("fixtures/scenes/BadField.yaml:5: Label has no field 'txt'; expected one of: "
                                       "text, size, align"));
    ASSERT_EQ(scene.rootCount(), 1u);
    // The size of the same component is still set, so one bad field doesn't drop its neighbours.
    EXPECT_EQ(scene.roots()[0]->GetComponent<Label>()->size, 12);
}

TEST_F(SceneContentTest, ATemplateCycleAndAMissingSceneAreReported) {
    EXPECT_NE(SceneContent::Instantiate("templates/loop/A"), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("B.yaml:2: templates use each other in a cycle: templates/loop/A -> "
                                       "templates/loop/B -> templates/loop/A"));
    // Without this the cycle's error would still be in the list that is matched below.
    ClearErrors();
    Scene& scene = SceneManager::Instance().CreateScene("Nowhere", true);
    EXPECT_FALSE(SceneContent::BuildScene("Nowhere", scene));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("scenes/Nowhere.yaml: no scene 'Nowhere'")));
}

// Each case is a scene file of its own; the mistake must be reported at the right line with what was expected.
TEST_F(SceneContentTest, MistakesNameTheirLineAndWhatWasExpected) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "mv8k-scene-content-test";
    std::filesystem::create_directories(root / "scenes");
    ContentFiles::SetRoot(root.string());
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"objects:\n  - components:\n      - type: Nothing\n", ":3: no registered type is named 'Nothing'"},
        {"objects:\n  - name: A\n    colour: red\n", ":3: unknown key 'colour'; expected name, use, active"},
        {"objects:\n  - components:\n      - type: Label\n        align: Up\n",
         ":4: one of Left, Center, Right was expected, not 'Up'"},
        {"objects:\n  - components:\n      - type: Label\n        target: \"$Missing\"\n",
         ":4: no object 'Missing' here; a path from the scene's root objects was expected"},
        {"objects:\n  - position: [1, 2]\n", ":2: [x, y, z] was expected"},
        {"objects:\n  - components:\n      - type: Label\n        size: big\n", ":4: a number was expected, not 'big'"},
        {"objects:\n  - components:\n      - type: Image\n        sprite: \"@textures/none\"\n",
         ":4: no asset 'textures/none'; expected the file"},
        {"objects:\n  - use: templates/none\n", ":2: no template 'templates/none'"},
        {"objects:\n  - name: A\n    Nope/active: false\n", ":3: 'A' has no child 'Nope'"},
        {"objects:\n  - name: A\n    Label.text: x\n", ":3: 'A' has no Label component"},
        {"objects:\n  - layer: 40\n", ":2: A layer must be from 0 to 31, not 40"},
        {"objects:\n  - name: [oops\n", ":3: "},
    };
    int index = 0;
    for (const auto& test : cases) {
        // A fresh name for each case means a fresh path, so no earlier read of a file can be
        // served in its place.
        const std::string name = fmt::format("Case{}", index++);
        // The temporary stream closes here, so the text is on disk before BuildScene reads it.
        std::ofstream(root / "scenes" / (name + ".yaml")) << test.text;
        ClearErrors();
        Scene& scene = SceneManager::Instance().CreateScene(name, true);
        EXPECT_FALSE(SceneContent::BuildScene(name, scene)) << test.text;
        // Exactly one error: a mistake must not set off others that follow from it.
        ASSERT_EQ(Errors().size(), 1u) << test.text;
        EXPECT_THAT(Errors()[0], HasSubstr(name + ".yaml" + test.error));
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace mv8k::engine::testing_content
