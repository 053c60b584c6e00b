/*
 * Writes small YAML files to a temporary content folder, loads them through Assets, and checks the
 * clips, controllers and curve fields that come out. SetUp points the content root at the folder,
 * so a test first writes its files and then loads them by path without the extension. The first
 * test carries the loaded assets on into an Animator and an Animation. The last one feeds in
 * faulty content and counts the reported errors.
 */
#include "engine/anim/animation_assets.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/core/type.h"
#include "engine/core/type_builder.h"
#include "engine/register_types.h"
#include "engine/reset.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {
namespace {

// A data type with a curve, as the game's effects have.
struct Fader {
    // The default is a line that holds at its ends, so a value that loops must have come from the
    // file.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    static void Describe(TypeBuilder<Fader>& type) { type.Field("curve", &Fader::curve); }
};

class AnimationAssetsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _root = std::filesystem::temp_directory_path() / ("mv8k-anim-assets-" + std::to_string(getpid()));
        // An ofstream makes no folders, and Write does not check for failure, so the folder has to
        // be there first.
        std::filesystem::create_directories(_root / "animations");
        RegisterTypes();
        ContentFiles::SetRoot(_root.string());
        AnimationAssets::Install();
    }
    void TearDown() override {
        ResetEngine();
        std::filesystem::remove_all(_root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(_root / path) << text; }

    std::filesystem::path _root;
};

TEST_F(AnimationAssetsTest, ClipsAndControllersComeFromContent) {
    // The event at time 2 is written before the one at time 1, to show that the file's order does
    // not matter.
    Write("animations/lid_open.yaml",
          "wrapMode: Once\n"
          "curves:\n"
          "  - { path: Lid, property: localPosition.x, keys: [[0, 0], [1, 10], [2, 10]] }\n"
          "  - { path: Lid, property: localScale.y, keys: [[0, 1, 0, 0], [2, 3, 0, 0]] }\n"
          "events:\n"
          "  - { time: 2, function: MarkAsOpened }\n"
          "  - { time: 1, function: Say, parameter: \"half\" }\n");
    Write("animations/lid_closed.yaml", "curves:\n  - { path: Lid, property: localPosition.x, keys: [[0, 0]] }\n");
    // Closed is the default state but stands second, so it has to be found by name. Mode leaves
    // out its type and is read as an integer below.
    Write("animations/crate.yaml",
          "parameters: [{ name: Open, type: Trigger }, { name: Mode, default: 3 }]\n"
          "defaultState: Closed\n"
          "states:\n"
          "  - { name: Opening, clip: \"@animations/lid_open\" }\n"
          "  - { name: Closed, clip: \"@animations/lid_closed\", wrapMode: Loop }\n"
          "transitions:\n"
          "  - { from: Closed, to: Opening, duration: 0, conditions: [{ parameter: Open, mode: If }] }\n"
          "  - { from: Opening, to: Closed, duration: 0.5, exitTime: 1.5 }\n");

    const Handle<AnimationClip> clip = Assets::Load<AnimationClip>("animations/lid_open");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "lid_open");
    EXPECT_EQ(clip->wrapMode, WrapMode::Once);
    // The last key of both curves is at time 2, and that sets the length.
    EXPECT_FLOAT_EQ(clip->length(), 2);
    ASSERT_EQ(clip->curves().size(), 2u);
    EXPECT_NEAR(clip->curves()[0].curve.Evaluate(0.5f), 5, 1e-5f);  // keys without tangents run straight
    // Keys of four numbers bring their tangents. With zero tangents the curve eases from 1 to 3
    // and passes 2 in the middle.
    EXPECT_NEAR(clip->curves()[1].curve.Evaluate(1), 2, 1e-5f);
    ASSERT_EQ(clip->events().size(), 2u);
    // Events are held in time order, so the one at time 1 comes first.
    EXPECT_EQ(clip->events()[0].functionName, "Say");
    EXPECT_EQ(clip->events()[0].parameter, Value("half"));

    const auto controller = Assets::Load<AnimatorController>("animations/crate");
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->states.size(), 2u);
    // The "@" reference gives the clip that was loaded above, not a second copy.
    EXPECT_EQ(controller->states[0].clip, clip);
    // Writing an exitTime is what turns the exit time on. The first transition has none and waits
    // for its trigger alone.
    EXPECT_TRUE(controller->transitions[1].hasExitTime);
    EXPECT_FALSE(controller->transitions[0].hasExitTime);

    auto& crate = SceneObject::Create("Crate");
    auto& lid = SceneObject::Create("Lid", &crate.transform());
    auto& animator = crate.AddComponent<Animator>();
    const Type* type = TypeOf<Animator>();
    // The controller is set through the reflected member, by name and as a Value, since the test
    // has no typed access to it here.
    ASSERT_TRUE(type->FindMember("controller")->set(&animator, Value(controller)));
    // The parameter's default is there as soon as the controller is set, before any update.
    EXPECT_EQ(animator.GetInteger("Mode"), 3);
    // The first update enters the default state, which the transition on Open starts from.
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Closed"));
    animator.SetTrigger("Open");
    // With a duration of 0 there is no fade, and the whole step counts for the new state: 0.5 s on
    // a curve from 0 to 10 over 1 s gives 5.
    animator.Update(0.5f);
    EXPECT_TRUE(animator.IsInState("Opening"));
    EXPECT_NEAR(lid.transform().localPosition().x, 5, 1e-4f);

    auto& animation = crate.AddComponent<Animation>();
    ASSERT_TRUE(TypeOf<Animation>()->FindMember("clips")->set(&animation, Value(ValueList{Value(clip)})));
    // The state takes its name from the clip, and the clip from its file.
    ASSERT_NE(animation.GetState("lid_open"), nullptr);
}

TEST_F(AnimationAssetsTest, CurveFieldsComeFromContent) {
    // The file names its type, so the type must be registered before the load.
    Types().Add<Fader>("Tests.Fader", "Tests");
    Write("animations/fader.yaml",
          "type: Tests.Fader\n"
          "curve:\n"
          "  postWrapMode: Loop\n"
          "  keys: [{ time: 0, value: 0, outTangent: 2 }, { time: 1, value: 2, inTangent: 2 }]\n");
    const auto fader = Assets::Load<Fader>("animations/fader");
    ASSERT_TRUE(fader);
    // A tangent of 2 at both ends of a rise from 0 to 2 makes a straight line, so 0.25 gives 0.5.
    // At 1.25 the loop comes back to 0.25 and the same value.
    EXPECT_NEAR(fader->curve.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_NEAR(fader->curve.Evaluate(1.25f), 0.5f, 1e-5f);
    EXPECT_EQ(ContentErrors::count(), 0);
}

TEST_F(AnimationAssetsTest, MistakesAreReportedWithTheFile) {
    // Three mistakes: an axis that does not exist, a key without a value and an event without a
    // function.
    Write("animations/bad.yaml",
          "curves:\n"
          "  - { path: Lid, property: localPosition.q, keys: [[0, 0]] }\n"
          "  - { path: Lid, property: localPosition.x, keys: [[0]] }\n"
          "events:\n"
          "  - { time: 1 }\n");
    // The collector has to exist before the load to receive its errors.
    ContentErrors::Collector collector;
    const Handle<AnimationClip> clip = Assets::Load<AnimationClip>("animations/bad");
    ASSERT_TRUE(clip);  // what could be read is kept
    ASSERT_EQ(collector.errors.size(), 3u);
    for (const auto& error : collector.errors)
        EXPECT_NE(error.file.find("bad.yaml"), std::string::npos) << error.text();
    EXPECT_FALSE(Assets::Load<AnimationClip>("animations/missing"));
}

}  // namespace
}  // namespace mv8k::engine
