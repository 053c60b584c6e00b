#pragma once

#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/transform.h"
#include "race/core/race_game_events.h"

namespace mv8k::race {

class RaceManager;
class RaceParams;
class RacePlayerEntry;

// Numbers the level's reward points by sibling index, shows the active ones not yet collected and records
// each pickup in the local racer's collected list.
class RaceRewardPointsManager : public app::AppComponent, public app::IGameEventHandler<RaceRewardClaimGameEventData> {
public:
    const std::vector<engine::Handle<engine::Transform>>& rewardPoints() const { return _rewardPoints; }
    bool hasCollectedRewards() const;

    void OnRaceCreated(const std::shared_ptr<RacePlayerEntry>& localPlayer, const std::shared_ptr<RaceParams>& params);
    void HandleEvent(const RaceRewardClaimGameEventData& eventData) override;

    static void Describe(engine::TypeBuilder<RaceRewardPointsManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<RaceManager> _raceManager;
    std::vector<engine::Handle<engine::Transform>> _rewardPoints;
    std::shared_ptr<RacePlayerEntry> _localPlayer;
    engine::Subscription _raceCreated;
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::race
