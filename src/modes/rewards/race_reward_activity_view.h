#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "forms/binding/gui_view_data_source.h"
#include "forms/model/gui_view.h"
#include "uikit/tweens/gui_effect.h"

namespace mv8k::modes {

class RaceRewardActivity;

// The race reward screen's level bar: it shows the experience before the race, grows by the race's
// experience, then (with an active division reward) by the division's, each part faded in by its effect. The
// animation runs on the real clock, so it plays while the race stands still.
class RaceRewardActivityView : public forms::GUIViewDataSource, public forms::IGUIViewParamsHandler {
public:
    // One segment of the bar, in experience points and as fills of 0..1.
    struct ExpDeltaData {
        int32_t startValue = 0;
        int32_t endValue = 0;
        int32_t maxValue = 0;
        float startProgress = 0;
        float endProgress = 0;
        float startProgressUnclamped = 0;
        float endProgressUnclamped = 0;
        float currentProgress = 0;

        void Refresh();
    };

    void OnParams(const std::shared_ptr<forms::GUIFormArgArray>& args) override;

    float raceDeltaExpStartProgress() const { return _raceDeltaExp.startProgress; }
    float raceDeltaExpCurrentProgress() const { return _raceDeltaExp.currentProgress; }
    float raceDeltaExpEndProgress() const { return _raceDeltaExp.endProgress; }
    float divisionDeltaExpStartProgress() const { return _divisionDeltaExp.startProgress; }
    float divisionDeltaExpCurrentProgress() const { return _divisionDeltaExp.currentProgress; }
    float divisionDeltaExpEndProgress() const { return _divisionDeltaExp.endProgress; }
    int32_t currentExp() const { return _currentExp; }
    float currentProgress() const { return _currentProgress; }
    bool isLevelUp() const { return _isLevelUp; }

    static void InitExpDelta(ExpDeltaData& segment, int32_t startExp, int32_t maxExp, int32_t deltaExp);

    static void Describe(engine::TypeBuilder<RaceRewardActivityView>& type);

protected:
    void OnShow() override;

private:
    static engine::Routine C_Animate(engine::Handle<RaceRewardActivityView> self);
    static engine::Routine C_PlayEffect(engine::Handle<RaceRewardActivityView> self,
                                        engine::Handle<uikit::GUIEffectBase> effect);
    static engine::Routine C_Grow(engine::Handle<RaceRewardActivityView> self, bool division,
                                  engine::Handle<uikit::GUIEffectBase> effect);
    void Reset();
    void ShowGrowth(ExpDeltaData& segment, float t);

    std::string _paramName = "item";
    engine::Handle<uikit::GUIEffectBase> _raceExpApperianceEffect;
    engine::Handle<uikit::GUIEffectBase> _raceExpGrowEffect;
    engine::Handle<uikit::GUIEffectBase> _divisionExpApperianceEffect;
    engine::Handle<uikit::GUIEffectBase> _divisionExpGrowEffect;
    engine::Handle<uikit::GUIEffectBase> _finishEffect;
    std::shared_ptr<RaceRewardActivity> _activity;
    ExpDeltaData _raceDeltaExp;
    ExpDeltaData _divisionDeltaExp;
    int32_t _currentExp = 0;
    float _currentProgress = 0;
    bool _isLevelUp = false;
    engine::RoutineHandle _routine;
};

}  // namespace mv8k::modes
