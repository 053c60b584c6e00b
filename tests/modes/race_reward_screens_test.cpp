/*
 * Plays the reward screen over hand-made activities and checks where its experience count and
 * progress bar end, then checks the cooldown and progress figures of the activity model and the
 * geometry of a bar segment. The fixture boots the modes before each test, because the activities
 * take their timer from the meta timer. Views and models are created on scene objects and receive
 * the activity as an `engine::Value`, and their getters are compared with values worked out by
 * hand.
 */
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/scrollbar.h"
#include "forms/model/gui_form_arg_array.h"
#include "meta/timer/meta_timer.h"
#include "modes/rewards/race_reward_activity_view.h"
#include "modes/rewards/race_reward_models.h"
#include "modes/rewards/scroll_bar_facade.h"
#include "modes_fixture.h"

namespace mv8k::modes {
namespace {

class RaceRewardScreensTest : public ModesFixture {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        BootModes();
    }
    // Fills only the experience fields, the division flag and the timer. The level and the
    // cooldown dates keep their defaults, so a test that needs them sets them afterwards.
    std::shared_ptr<RaceRewardActivity> Activity(int32_t current, int32_t next, int32_t race, int32_t division,
                                                 bool divisionActive) {
        auto activity = std::make_shared<RaceRewardActivity>();
        activity->currentExp = current;
        activity->nextLevelExp = next;
        activity->raceExp = race;
        activity->divisionExp = division;
        activity->hasActiveDivisionReward = divisionActive;
        activity->syncTimer = Get<meta::MetaTimer>()->timer();
        return activity;
    }
    // Shows the view over the activity and lets `seconds` of real time pass; without effects each part of the
    // animation ends in its first frame.
    RaceRewardActivityView& Play(const std::shared_ptr<RaceRewardActivity>& activity, double seconds) {
        auto& object = engine::SceneObject::Create("Reward");
        auto& view = object.AddComponent<RaceRewardActivityView>();
        auto args = std::make_shared<forms::GUIFormArgArray>();
        // The view takes its activity from the form argument named "item", and it must have it
        // before `Show` starts the animation.
        args->Add("item", engine::Value(activity));
        view.OnParams(args);
        view.Show();
        // One second in steps of 0.02 is about 50 frames.
        for (double t = 0; t < seconds; t += 0.02) Frame();
        return view;
    }
};

TEST_F(RaceRewardScreensTest, TheBarStopsFullAtALevelUpWhileTheExperienceCountsOn) {
    struct Case {
        const char* name;
        int32_t current, next, race, division;
        bool divisionActive;
        int32_t endExp;
        float endProgress;
        bool levelUp;
    };
    // The end value is current + race, plus division only while the division reward is active.
    // Across the level, 150 + 80 + 20 = 250 passes 200, so the bar stops at 1 while the count goes
    // on to 250. With the division resting, 100 + 100 = 200 of 400 gives 0.5. A next level of 0
    // must not divide by zero: progress is 0 and a level-up is reported.
    const std::vector<Case> cases = {
        {"within the level", 100, 400, 100, 100, true, 300, 0.75f, false},
        {"across the level", 150, 200, 80, 20, true, 250, 1.0f, true},
        {"division resting", 100, 400, 100, 100, false, 200, 0.5f, false},
        {"no next level", 10, 0, 50, 0, true, 60, 0.0f, true},
    };
    for (const auto& c : cases) {
        auto& view = Play(Activity(c.current, c.next, c.race, c.division, c.divisionActive), 1);
        EXPECT_EQ(view.currentExp(), c.endExp) << c.name;
        EXPECT_FLOAT_EQ(view.currentProgress(), c.endProgress) << c.name;
        EXPECT_EQ(view.isLevelUp(), c.levelUp) << c.name;
        // The race part alone can overshoot too: (150 + 80) / 200 would be 1.15 without a limit.
        EXPECT_LE(view.raceDeltaExpEndProgress(), 1.0f) << c.name;
    }
}

TEST_F(RaceRewardScreensTest, TheCooldownCountsDownOnTheMetaClock) {
    auto activity = Activity(0, 100, 0, 0, false);
    const engine::DateTime now = clock->utcNow();
    auto& model = engine::SceneObject::Create("Model").AddComponent<RaceRewardActivityModel>();
    struct Case {
        double startedAgo, length;
        float left, progress;
    };
    // Progress is the share of the cooldown still left: started 1800 s ago with a length of 3600 s
    // leaves 1800 s, or 0.5. One that began 7200 s ago ended 3600 s ago and reads 0, not a
    // negative time. A length of 0 also gives 0 instead of a division by zero.
    for (const Case& c : std::vector<Case>{{1800, 3600, 1800, 0.5f}, {7200, 3600, 0, 0}, {0, 0, 0, 0}}) {
        activity->divisionRewardCooldownStartedAt = now.AddSeconds(-c.startedAgo);
        activity->divisionRewardCooldownFinishedAt = now.AddSeconds(c.length - c.startedAgo);
        model.SetItem(engine::Value(activity));
        EXPECT_NEAR(model.divisionRewardCooldownTimeLeft(), c.left, 1e-2);
        EXPECT_NEAR(model.divisionRewardCooldown(), c.length, 1e-3);
        EXPECT_NEAR(model.divisionRewardCooldownProgress(), c.progress, 1e-4);
    }
    // The three figures add up in turn over a next level of 100: 50 gives 0.5, 50 + 30 gives 0.8,
    // and 50 + 30 + 40 = 120 is limited to 1. Unlike the view, the model counts the division part
    // although this activity has no active division reward.
    activity->currentExp = 50;
    activity->raceExp = 30;
    activity->divisionExp = 40;
    model.SetItem(engine::Value(activity));
    EXPECT_FLOAT_EQ(model.currentExpProgress(), 0.5f);
    EXPECT_FLOAT_EQ(model.raceExpProgress(), 0.8f);
    EXPECT_FLOAT_EQ(model.divisionExpProgress(), 1.0f);
    EXPECT_EQ(model.nextLevel(), 1);
}

TEST_F(RaceRewardScreensTest, ABarSegmentCoversItsRangeOfTheTrack) {
    auto& object = engine::SceneObject::Create("Segment");
    // Nothing hands the scrollbar to the segment; they work together by sitting on the same scene
    // object.
    auto& scrollbar = object.AddComponent<engine::Scrollbar>();
    auto& segment = object.AddComponent<ScrollBarFacade>();
    segment.SetStartValue(0.2f);
    segment.SetEndValue(0.5f);
    EXPECT_FLOAT_EQ(scrollbar.size(), 0.3f);
    // A scrollbar's value is the handle's place within the free part of the track, not its start.
    // A handle of size 0.3 leaves 0.7 free, so a start at 0.2 is the value 0.2 / 0.7.
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.2f / 0.7f);
    segment.SetEndValue(7);  // clamped: the segment runs to the end
    EXPECT_FLOAT_EQ(segment.endValue(), 1);
    EXPECT_FLOAT_EQ(scrollbar.size(), 0.8f);
    // With the end at 1 the size is 0.8 and the free part 0.2, so the unchanged start of 0.2 gives
    // 0.2 / 0.2 = 1.
    EXPECT_FLOAT_EQ(scrollbar.value(), 1);
}

}  // namespace
}  // namespace mv8k::modes
