/*
 * Runs an Animator on a crate with three states and checks transitions, triggers, integer
 * parameters, clip events and direct jumps. Each state's clip holds the lid at its own x, so the
 * lid's place tells which state is showing and how far a fade has come. The names of entered
 * states are collected from the stateEntered event. Tests set parameters first and then call
 * Update, which takes the transitions.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {
namespace {

// Sets an integer each time its state is entered, as state behaviours of the game do.
struct CountEntries : AnimatorStateBehaviour {
    int entries = 0;
    // The count goes out through the "Entries" parameter, which also shows that a behaviour may
    // set parameters while its state is being entered.
    void OnStateEnter(Animator& animator, const AnimatorState&) override { animator.SetInteger("Entries", ++entries); }
};

// Receives the clip's event by its described name and counts the calls.
struct Lid : SceneBehaviour {
    int opened = 0;
    void MarkAsOpened() { ++opened; }
    static void Describe(TypeBuilder<Lid>& type) {
        type.Base<SceneBehaviour>().Method("MarkAsOpened", &Lid::MarkAsOpened);
    }
};

class AnimatorTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        root = &SceneObject::Create("Crate");
        lid = &SceneObject::Create("Lid", &root->transform());
        animator = &root->AddComponent<Animator>();
        // A new controller with new clips for each test, so a test may change its events and exit
        // times freely.
        auto controller = std::make_shared<AnimatorController>();
        controller->parameters = {{"Open", AnimatorParameterType::Trigger, 0},
                                  {"Mode", AnimatorParameterType::Int, 0},
                                  {"Entries", AnimatorParameterType::Int, 0}};
        // The lid is at 0 in Closed, 10 in Opening and 20 in Shake. Only Shake carries the
        // counting behaviour.
        controller->states = {{"Closed", &Slide("closed", "Lid", 0, 0), 1, WrapMode::Loop, {}},
                              {"Opening", &Slide("opening", "Lid", 10, 10), 1, WrapMode::Once, {}},
                              {"Shake", &Slide("shake", "Lid", 20, 20), 1, WrapMode::Loop, {counter}}};
        // A row gives from, to, conditions, fade duration, whether an exit time counts, and the
        // exit time. An empty "from" matches whichever state is current. Opening leads back
        // without a condition, by its exit time alone.
        controller->transitions = {
            {"Closed", "Opening", {{"Open", AnimatorConditionMode::If, 0}}, 0.5f, false, 1},
            {"Opening", "Closed", {}, 0, true, 1},
            {"", "Shake", {{"Mode", AnimatorConditionMode::Equals, 2}}, 0, false, 1},
        };
        animator->SetController(controller);
        subscription = animator->stateEntered.Subscribe([this](std::string state) { entered.push_back(state); });
    }
    float LidX() const { return lid->transform().localPosition().x; }

    SceneObject* root = nullptr;
    SceneObject* lid = nullptr;
    Animator* animator = nullptr;
    // Made together with the fixture, so it is there when SetUp puts it into the Shake state.
    std::shared_ptr<CountEntries> counter = std::make_shared<CountEntries>();
    std::vector<std::string> entered;
    Subscription subscription;
};

TEST_F(AnimatorTest, ATriggerCrossFadesToTheNextStateAndIsUsedUp) {
    animator->Update(0.1f);
    EXPECT_EQ(entered, (std::vector<std::string>{"Closed"}));
    animator->Update(0.1f);
    EXPECT_EQ(entered.size(), 1u);  // no trigger, no transition

    animator->SetTrigger("Open");
    EXPECT_TRUE(animator->GetTrigger("Open"));
    // The update that takes the transition also spends its step on the fade. The trigger is used
    // up when the transition begins, not when the fade ends.
    animator->Update(0.25f);
    EXPECT_EQ(entered, (std::vector<std::string>{"Closed", "Opening"}));
    EXPECT_FALSE(animator->GetTrigger("Open"));
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_NEAR(LidX(), 5, 1e-4f);  // half way through the half-second fade

    animator->Update(0.25f);
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_NEAR(LidX(), 10, 1e-4f);
    // Opening has run for 0.5 s since its fade began. Another 0.6 s brings it to 1.1, past the
    // exit time of 1.
    animator->Update(0.6f);  // the exit time at the end of the clip leads back
    animator->Update(0.1f);
    EXPECT_EQ(entered.back(), "Closed");
    EXPECT_NEAR(LidX(), 0, 1e-4f);
}

TEST_F(AnimatorTest, IntegersChooseTransitionsAndStateBehavioursAreCalledOnEntry) {
    animator->Update(0.1f);
    // The condition asks for exactly 2, so 1 must leave the state alone.
    animator->SetInteger("Mode", 1);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInState("Closed"));
    animator->SetInteger("Mode", 2);
    animator->Update(0.1f);
    animator->Update(0.1f);  // an any-state transition does not restart the state it leads to
    EXPECT_TRUE(animator->IsInState("Shake"));
    EXPECT_EQ(entered, (std::vector<std::string>{"Closed", "Shake"}));
    EXPECT_EQ(animator->GetInteger("Entries"), 1);
    EXPECT_NEAR(LidX(), 20, 1e-4f);

    // Unlike the any-state transition, an explicit Play enters the current state again, and the
    // count goes to 2.
    animator->Play("Shake");
    animator->Update(0);
    EXPECT_EQ(animator->GetInteger("Entries"), 2);
    // The hash of a name reaches the same parameter as the name.
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Entries")), 2);
}

TEST_F(AnimatorTest, AStateClipCallsItsEventOnceAtItsEnd) {
    Types().Add<Lid>("Tests.Lid", "Tests");
    auto& receiver = root->AddComponent<Lid>();
    animator->controller()->states[1].clip->AddEvent({1, "MarkAsOpened", {}});
    // Exit time counts in clip lengths, here of 1 s. At 3 the state outlasts the 1.5 s of this
    // test.
    animator->controller()->transitions[1].exitTime = 3;  // stay on the opened lid for a while
    animator->Play("Opening");
    std::vector<int> opened;
    for (int i = 0; i < 6; ++i) {
        animator->Update(0.25f);
        opened.push_back(receiver.opened);
    }
    // The fourth step reaches the end at 1 s and calls the event. The clip then stays at its end,
    // and later steps must not call it again.
    EXPECT_EQ(opened, (std::vector<int>{0, 0, 0, 1, 1, 1}));
}

TEST_F(AnimatorTest, PlayJumpsAndUnknownNamesWarn) {
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for other levels.
    Log::SetSink(
        [&](LogLevel level, std::string_view, const EngineObject*) { warnings += level == LogLevel::Warning; });
    EXPECT_FALSE(animator->Play("Nowhere"));
    animator->SetInteger("Nothing", 3);
    EXPECT_EQ(animator->GetInteger("Nothing"), 0);
    // Three calls used an unknown name, but only two of them warn.
    EXPECT_EQ(warnings, 2);

    // The start time is a fraction of the clip, and it can be read back before any update.
    ASSERT_TRUE(animator->Play("Opening", 0.5f));
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-5f);
    animator->speed = 0;
    // At speed 0 a whole second moves nothing on, yet the update still reports the entry and poses
    // the lid. Closed is never entered, since Play came before the first update.
    animator->Update(1);
    EXPECT_EQ(entered, (std::vector<std::string>{"Opening"}));
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(LidX(), 10, 1e-4f);
}

}  // namespace
}  // namespace mv8k::engine
