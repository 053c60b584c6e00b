/*
 * Copies run settings field by field, so a field added to the class stays behind unless it gets a
 * line here.
 */
#include "race/core/race_params.h"

namespace mv8k::race {

void RaceParams::CopyFrom(const RaceParams& source, RaceParams& destination) {
    // Assigning a vector from its own range is not allowed, so a self-copy ends here.
    if (&source == &destination) return;
    destination.raceWrapper = source.raceWrapper;
    destination.sceneInfo = source.sceneInfo;
    destination.playerParams = source.playerParams;
    destination.canRestart = source.canRestart;
    destination.restartPrice = source.restartPrice;
    destination.canUseCheckpoint = source.canUseCheckpoint;
    destination.checkpointPrice = source.checkpointPrice;
    destination.raceTimer = source.raceTimer;
    destination.checkpointId = source.checkpointId;
    destination.failsCount = source.failsCount;
    destination.tileControls = source.tileControls;
    destination.showTutorial = source.showTutorial;
    // Replaces the old entries; the opponents themselves stay shared, while the reward ids are
    // separate copies.
    destination.opponents.assign(source.opponents.begin(), source.opponents.end());
    destination.activeRewardPoints.assign(source.activeRewardPoints.begin(), source.activeRewardPoints.end());
    destination.collectedRewardPoints.assign(source.collectedRewardPoints.begin(), source.collectedRewardPoints.end());
}

}  // namespace mv8k::race
