// Breakables, triggers and scene dressing: what they switch and what they leave behind.
#include "level_objects_fixture.h"

namespace mv8k::race {
namespace {

using testing_race::LevelObjectsTest;

// Runs props and scenery through one life each: break, switch, stand on the ground or be removed,
// fade and glow. Hooks are called directly with the object's own collider as the visitor, and the
// step that follows carries out whatever was put off, such as removal. Results are read from the
// scene's root objects, from handles that survive the object, from the fixture's error list or
// from the material.
TEST_F(LevelObjectsTest, BreakableBreaksOnceAndLeavesItsWreck) {
    auto& prop = Point<Breakable>("Crate");
    prop.transform().SetPosition({0, 1, 3});
    auto& wreck = engine::SceneObject::Create("Wreck", &prop.transform());
    wreck.SetActive(false);
    auto& splinter = engine::SceneObject::Create("Splinter", &prop.transform());
    splinter.SetActive(false);
    prop.ruine = &wreck;
    prop.fragments = {&splinter.AddComponent<Fragment>()};
    const engine::Handle<Breakable> handle(&prop);
    Step();
    // Hit and activated within the same step, the prop must still break once, which the counts of
    // 10 fragments and one wreck confirm.
    prop.OnTriggerEnter(*prop.GetComponent<engine::Collider>());
    prop.Activate();
    Step();
    std::vector<Fragment*> fragments;
    std::vector<engine::SceneObject*> wrecks;
    for (engine::SceneObject* root : engine::SceneManager::Instance().activeScene().roots()) {
        root->GetComponentsInChildren(fragments);
        // The template stays a child of the prop under its plain name, so a root with the clone
        // suffix can only be the copy left behind.
        if (root->name() == "Wreck(Clone)") wrecks.push_back(root);
    }
    EXPECT_EQ(fragments.size(), 10u);
    ASSERT_EQ(wrecks.size(), 1u) << "broken once";
    EXPECT_EQ(wrecks[0]->transform().position(), glm::vec3(0, 1, 3));
    EXPECT_FALSE(handle.isAlive()) << "the prop is gone";
    const engine::Handle<Fragment> piece(fragments[0]);
    const float speed = piece->velocity.y;
    Run(0.5f);
    EXPECT_NEAR(piece->velocity.y, speed - 9.81f * 0.5f, 0.05f) << "fragments fall";
    // With the half second before, the pieces have now lived about 5.5 s, past their limit.
    Run(5);
    fragments.clear();
    for (engine::SceneObject* root : engine::SceneManager::Instance().activeScene().roots())
        root->GetComponentsInChildren(fragments);
    EXPECT_TRUE(fragments.empty()) << "and vanish after 5 s";
}

TEST_F(LevelObjectsTest, TriggersSwitchAndReportWhatIsMissing) {
    auto& enabler = Point<EnablerTrigger>("Enabler");
    auto& both = engine::SceneObject::Create("Both");
    auto& off = engine::SceneObject::Create("Off");
    // The overlap is deliberate: Both is switched off and then on, so the order within the trigger
    // decides its final state.
    enabler.toDisable = {&both, &off};
    enabler.toEnable = {&both};
    for (int i = 0; i < 2; ++i) enabler.OnTriggerEnter(*enabler.GetComponent<engine::Collider>());
    EXPECT_TRUE(both.activeSelf());
    EXPECT_FALSE(off.activeSelf());

    auto& tween = Point<TweenTrigger>("Tween");
    tween.OnTriggerEnter(*tween.GetComponent<engine::Collider>());
    Step();
    // No tweener was assigned. That must end in logged errors and not in a crash, two of them by
    // the end of this step.
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors) EXPECT_NE(error.find("Tweener object not set"), std::string::npos);
    errors.clear();

    // Fireworks with no ground within reach remove themselves; over ground they stand on it.
    const engine::Handle<Piro> floating(&Point<Piro>("Floating"));
    floating->transform().SetPosition({0, 500, 0});
    floating->sceneObject().SetLayer(forms::SceneObjectLayers::Detector);  // its own trigger is no ground
    // Top face at y 0 (-0.5 plus half of 1), straight below the firework at height 2.
    Land("Ground", {0, -0.5f, 40}, {4, 1, 4});
    auto& standing = Point<Piro>("Standing");
    standing.transform().SetPosition({0, 2, 40});
    standing.sceneObject().SetLayer(forms::SceneObjectLayers::Detector);
    Step();
    Step();
    EXPECT_FALSE(floating.isAlive());
    ASSERT_TRUE(standing.isAlive());
    EXPECT_NEAR(standing.transform().position().y, 0, 1e-4f);
}

TEST_F(LevelObjectsTest, DressingFadesOnRealTimeAndGlowsAtItsFloor) {
    auto& plane = engine::SceneObject::Create("Plane");
    plane.SetActive(false);  // as content builds it: fields first, then the hooks
    auto& renderer = plane.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(&engine::ObjectStore::Instance().New<engine::Material>());
    auto& fader = plane.AddComponent<Fader>();
    fader.plane = &renderer;
    // The hooks run on activation, so plane must be assigned before this line for the fader to
    // find its renderer.
    plane.SetActive(true);
    Step();
    ASSERT_NE(fader.material(), nullptr);
    EXPECT_EQ(fader.material()->color, (engine::Color{0, 0, 0, 0}));
    fader.FadeIn(0);
    EXPECT_EQ(fader.material()->color, (engine::Color{0, 0, 0, 1})) << "a fade of no time ends at once";

    auto& glow = plane.AddComponent<EmissionColorAnimation>();
    // Equal ends pin the strength at 0.5, whatever moment of the animation is sampled.
    glow.from = glow.to = 0.5f;
    glow.baseColor = {1, 0.5f, 0, 1};
    Run(0.3f);
    // Linear 0.5 becomes about 0.735 in sRGB. Red takes it whole, and green takes half of it,
    // about 0.368, as the base colour is applied after the curve.
    const float gamma = 1.055f * std::pow(0.5f, 1 / 2.4f) - 0.055f;
    EXPECT_NEAR(renderer.material().emission.r, gamma, 1e-5f);
    EXPECT_NEAR(renderer.material().emission.g, 0.5f * gamma, 1e-5f);
}

}  // namespace
}  // namespace mv8k::race
