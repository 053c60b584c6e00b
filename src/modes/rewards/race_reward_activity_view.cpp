/*
 * Animates the experience bar of the race reward screen in two stretches, the race's points and
 * then the division's. OnParams takes the activity and computes both stretches; OnShow starts the
 * routine that plays the effects and grows the bar. Each step writes the same current experience,
 * progress and level-up flag, then marks the view as changed so that its properties are read
 * again. OnParams has to come first: without an activity OnShow starts nothing.
 */
#include "modes/rewards/race_reward_activity_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/time.h"
#include "forms/model/gui_form_arg_array.h"
#include "modes/rewards/race_reward_activities.h"
#include "modes/rewards/race_reward_math.h"

namespace mv8k::modes {

// The unclamped ratios may pass 1: from 80 to 130 of 100 they are 0.8 and 1.3. ShowGrowth moves
// between these, so the bar fills at the pace of the points and stops when full. A maximum of 0
// gives 0 instead of a division by zero.
void RaceRewardActivityView::ExpDeltaData::Refresh() {
    startProgress = RewardMath::InverseLerp01(0, static_cast<float>(maxValue), static_cast<float>(startValue));
    endProgress = RewardMath::InverseLerp01(0, static_cast<float>(maxValue), static_cast<float>(endValue));
    const bool hasMax = maxValue != 0;
    startProgressUnclamped = hasMax ? static_cast<float>(startValue) / static_cast<float>(maxValue) : 0.0f;
    endProgressUnclamped = hasMax ? static_cast<float>(endValue) / static_cast<float>(maxValue) : 0.0f;
}

// Order matters: Refresh needs all three values, and `currentProgress` copies what Refresh has
// just computed.
void RaceRewardActivityView::InitExpDelta(ExpDeltaData& segment, int32_t startExp, int32_t maxExp, int32_t deltaExp) {
    segment.startValue = startExp;
    segment.endValue = RewardMath::SaturatingAdd(startExp, deltaExp);
    segment.maxValue = maxExp;
    segment.Refresh();
    segment.currentProgress = segment.startProgress;
}

void RaceRewardActivityView::OnParams(const std::shared_ptr<forms::GUIFormArgArray>& args) {
    engine::Value value;
    // Missing arguments leave `value` empty and so meet the same check as one of the wrong type.
    if (args) args->GetValue(_paramName, value);
    auto activity = value.AsShared<RaceRewardActivity>();
    engine::Check(activity != nullptr, "The argument \"{}\" is no RaceRewardActivity", _paramName);
    _activity = std::move(activity);
    InitExpDelta(_raceDeltaExp, _activity->currentExp, _activity->nextLevelExp, _activity->raceExp);
    // Starts where the race's stretch ends, so it must be set up second. With 80 points, 30 from
    // the race and 20 from the division, it runs from 110 to 130.
    InitExpDelta(_divisionDeltaExp, _raceDeltaExp.endValue, _activity->nextLevelExp, _activity->divisionExp);
}

void RaceRewardActivityView::OnShow() {
    GUIViewDataSource::OnShow();
    // Two routines at once would write the same progress fields in turn.
    if (_routine.isRunning()) StopRoutine(_routine);
    if (_activity) _routine = StartRoutine(C_Animate(engine::Handle<RaceRewardActivityView>(this)));
}

void RaceRewardActivityView::Reset() {
    _currentExp = _raceDeltaExp.startValue;
    _isLevelUp = false;
    _currentProgress = _raceDeltaExp.startProgress;
    // Rewinds all five effects up front, so a repeated show does not begin with later ones still
    // at their end; unset ones are skipped.
    for (const auto* effect : {&_raceExpApperianceEffect, &_raceExpGrowEffect, &_divisionExpApperianceEffect,
                               &_divisionExpGrowEffect, &_finishEffect})
        if (auto* shown = effect->TryGet()) shown->SetNormalizedTime(0);
    MarkAsChanged();
}

void RaceRewardActivityView::ShowGrowth(ExpDeltaData& segment, float t) {
    // Worked out in double, as the difference of two int32 values may not fit in an int32. From 80
    // to 130 at t = 0.5 this gives 105.
    const double exp = segment.startValue + (static_cast<double>(segment.endValue) - segment.startValue) * t;
    _currentExp = static_cast<int32_t>(std::trunc(exp));  // between two int32 values, so in range
    const float progress =
        segment.startProgressUnclamped + (segment.endProgressUnclamped - segment.startProgressUnclamped) * t;
    _currentProgress = std::clamp(progress, 0.0f, 1.0f);
    segment.currentProgress = _currentProgress;
    // Reaching the threshold exactly counts as a level-up.
    _isLevelUp = _activity && _currentExp >= _activity->nextLevelExp;
    MarkAsChanged();
}

// The view may be destroyed while the routine is suspended, so the handle is tested after each
// wait before `self` is used again. Without an active division reward the bar stays at the race's
// end value, but the division's appearance effect and the finish effect still play.
engine::Routine RaceRewardActivityView::C_Animate(engine::Handle<RaceRewardActivityView> self) {
    self->Reset();
    self->MarkAsChanged();
    co_await C_PlayEffect(self, self->_raceExpApperianceEffect);
    if (!self.isAlive()) co_return;
    co_await C_Grow(self, false, self->_raceExpGrowEffect);
    if (!self.isAlive()) co_return;
    self->MarkAsChanged();
    co_await C_PlayEffect(self, self->_divisionExpApperianceEffect);
    if (!self.isAlive()) co_return;
    if (self->_activity && self->_activity->hasActiveDivisionReward)
        co_await C_Grow(self, true, self->_divisionExpGrowEffect);
    if (!self.isAlive()) co_return;
    co_await C_PlayEffect(self, self->_finishEffect);
}

// An unset effect ends the routine at once, and the sequence moves on.
engine::Routine RaceRewardActivityView::C_PlayEffect(engine::Handle<RaceRewardActivityView> self,
                                                     engine::Handle<uikit::GUIEffectBase> effect) {
    if (!self.isAlive() || !effect.isAlive()) co_return;
    const double start = engine::Time::realtimeSinceStartup();
    const double end = start + effect->length();
    while (engine::Time::realtimeSinceStartup() < end) {
        effect->SetNormalizedTime(RewardMath::Fraction(start, end, engine::Time::realtimeSinceStartup()));
        co_await engine::NextFrame();
        if (!self.isAlive() || !effect.isAlive()) co_return;
    }
    // The loop stops once the end time is reached, so the final position is set here; an effect of
    // zero length gets just this.
    effect->SetNormalizedTime(1);
}

engine::Routine RaceRewardActivityView::C_Grow(engine::Handle<RaceRewardActivityView> self, bool division,
                                               engine::Handle<uikit::GUIEffectBase> effect) {
    if (!self.isAlive()) co_return;
    // Without an effect the length is 0, so the first pass has t = 1 and the numbers jump to their
    // end values with no frame waited.
    const float length = effect.isAlive() ? effect->length() : 0.0f;
    const double start = engine::Time::realtimeSinceStartup();
    const double end = start + length;
    for (;;) {
        const double now = engine::Time::realtimeSinceStartup();
        const float t = now >= end ? 1.0f : RewardMath::Fraction(start, end, now);
        // Fetched anew on each pass, after the alive check, so no reference into the view is held
        // across a wait.
        ExpDeltaData& segment = division ? self->_divisionDeltaExp : self->_raceDeltaExp;
        self->ShowGrowth(segment, t);
        if (auto* shown = effect.TryGet()) shown->SetNormalizedTime(t);
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
        if (!self.isAlive()) co_return;
    }
}

// The names are strings apart from the C++ members, so renaming a member, "Apperiance" included,
// does not change the name it is found by.
void RaceRewardActivityView::Describe(engine::TypeBuilder<RaceRewardActivityView>& type) {
    using T = RaceRewardActivityView;
    type.Base<forms::GUIViewDataSource>()
        .Base<forms::IGUIViewParamsHandler>()
        .Field("_paramName", &T::_paramName)
        .Field("_raceExpApperianceEffect", &T::_raceExpApperianceEffect)
        .Field("_raceExpGrowEffect", &T::_raceExpGrowEffect)
        .Field("_divisionExpApperianceEffect", &T::_divisionExpApperianceEffect)
        .Field("_divisionExpGrowEffect", &T::_divisionExpGrowEffect)
        .Field("_finishEffect", &T::_finishEffect)
        .Property("raceDeltaExpStartProgress", &T::raceDeltaExpStartProgress)
        .Property("raceDeltaExpCurrentProgress", &T::raceDeltaExpCurrentProgress)
        .Property("raceDeltaExpEndProgress", &T::raceDeltaExpEndProgress)
        .Property("divisionDeltaExpStartProgress", &T::divisionDeltaExpStartProgress)
        .Property("divisionDeltaExpCurrentProgress", &T::divisionDeltaExpCurrentProgress)
        .Property("divisionDeltaExpEndProgress", &T::divisionDeltaExpEndProgress)
        .Property("currentExp", &T::currentExp)
        .Property("currentProgress", &T::currentProgress)
        .Property("isLevelUp", &T::isLevelUp);
}

}  // namespace mv8k::modes
