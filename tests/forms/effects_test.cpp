/*
 * Checks how a form's appearance drives an effect while the form shows and hides. Make puts the
 * effect, the appearance and the form on one object and counts the appearance's finished events.
 * The tests then call the form and advance the fake clock in frames of 0.02 s, reading the
 * effect's normalized time: 0 is the hidden look and 1 the shown one.
 */
#include "engine/scene/time.h"
#include "forms/effects/gui_form_effect.h"
#include "forms_fixture.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::forms::testing_forms {
namespace {

// Draws nothing: the tests read the normalized time that the base class keeps.
class TestEffect : public uikit::GUIEffect {
protected:
    void ShowTime(float) override {}
};

using FormEffectTest = FormsTest;

struct EffectForm {
    GUIForm* form = nullptr;
    GUIFormEffect* appearance = nullptr;
    TestEffect* effect = nullptr;
    int finished = 0;
    engine::Subscription subscription;
};

// Fills a caller's struct instead of returning one, because the handler below captures it by
// reference. The struct must not be copied or moved to another place while the subscription is in
// use.
void Make(EffectForm& made) {
    auto& object = engine::SceneObject::Create("Form");
    made.effect = &object.AddComponent<TestEffect>();
    made.appearance = &object.AddComponent<GUIFormEffect>();
    made.form = &object.AddComponent<GUIForm>();
    made.subscription = made.appearance->finished.Subscribe([&made] { ++made.finished; });
}

TEST_F(FormEffectTest, AShowPlaysTheEffectForwardAndTheFormWaitsForIt) {
    EffectForm made;
    Make(made);
    made.form->Show(false);
    EXPECT_FLOAT_EQ(made.effect->normalizedTime(), 0);  // the hidden look first
    EXPECT_TRUE(made.form->showing());
    Step(6);  // 0.12 s
    // For a run of 0.25 s, five counted frames give 0.4 and six give 0.48; the tolerance accepts
    // both.
    EXPECT_NEAR(made.effect->normalizedTime(), 0.4f, 0.09f);
    EXPECT_FALSE(made.appearance->isReady());
    // Fourteen frames in all, 0.28 s.
    Step(8);
    EXPECT_FLOAT_EQ(made.effect->normalizedTime(), 1);
    EXPECT_EQ(made.finished, 1);
    EXPECT_TRUE(made.form->showed());
}

TEST_F(FormEffectTest, AHideFromTheMiddleTakesOnlyTheRemainingShare) {
    EffectForm made;
    Make(made);
    made.form->Show(false);
    Step(7);
    const float reached = made.effect->normalizedTime();
    made.form->Hide(false);
    EXPECT_EQ(made.finished, 0);  // the show was cut off
    // The loop below gives up after one second of fake time, so a hide that does not end fails the
    // checks instead of hanging the run.
    const double start = engine::Time::unscaledTime();
    while (!made.form->hided() && engine::Time::unscaledTime() - start < 1) Step();
    // A full hide takes 0.25 s; from 0.48 it would need 0.12 s. The tolerance is a little over two
    // frames, since the end is seen only at a frame boundary.
    EXPECT_NEAR(engine::Time::unscaledTime() - start, reached * 0.25f, 0.045f);
    EXPECT_FLOAT_EQ(made.effect->normalizedTime(), 0);
    // Just the hide counts; the interrupted show raised no event of its own.
    EXPECT_EQ(made.finished, 1);
}

TEST_F(FormEffectTest, ImmediateOrSwitchedOffAppearancesAreReadyAtOnce) {
    EffectForm made;
    Make(made);
    // No Step follows: the shown state and the final time must be there when the call returns.
    made.form->Show(true);
    EXPECT_TRUE(made.form->showed());
    EXPECT_FLOAT_EQ(made.effect->normalizedTime(), 1);
    made.form->sceneObject().SetActive(false);
    made.appearance->Hide(false);  // inactive: at once
    EXPECT_FLOAT_EQ(made.effect->normalizedTime(), 0);
    EXPECT_TRUE(made.appearance->isReady());
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
