#pragma once

#include <cstdint>

#include "engine/scene/scene_behaviour.h"

namespace mv8k::modes {

// A bench for the race reward screens: opens each with sample figures set in the scene, as the reward and
// bonus actions would after a race. Either answer of a screen closes it.
class RaceRewardBench : public engine::SceneBehaviour {
public:
    int32_t currentLevel = 3;
    int32_t currentExp = 120;
    int32_t nextLevelExp = 300;
    int32_t raceExp = 140;
    int32_t divisionExp = 60;
    bool hasActiveDivisionReward = true;
    int32_t divisionRewardCounterCurrent = 2;
    int32_t divisionRewardCounterMax = 5;
    int32_t bonusCoins = 250;  // the bonus's reward
    int32_t bonusGems = 5;     // its price; 0 for a free bonus

    void ShowReward();
    void ShowBonus();

    static void Describe(engine::TypeBuilder<RaceRewardBench>& type);
};

}  // namespace mv8k::modes
