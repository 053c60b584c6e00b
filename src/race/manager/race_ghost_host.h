#pragma once

#include "app/components/app_component.h"
#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "race/core/race_game_events.h"
#include "race/ghosts/ghost_race_host.h"

namespace mv8k::race {

class RaceCheckpointManager;
class RaceManager;
class RacePlayerManager;

// The race as the ghost manager sees it: forwards the race manager's and checkpoint manager's events, the
// local result's assembly from the bus, and spawns the opponents' bikes through the player manager.
class RaceGhostHost : public app::AppComponent,
                      public IGhostRaceHost,
                      public app::IGameEventHandler<RaceLocalResultInitGameEventData> {
public:
    float timer() const override;
    glm::vec3 startPointPosition() const override;
    RideFinishPoint* finishPoint() const override;
    GhostRacerBike AddGhostPlayer(const GhostOpponent& opponent) override;

    void HandleEvent(const RaceLocalResultInitGameEventData& eventData) override;

    static void Describe(engine::TypeBuilder<RaceGhostHost>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<RaceManager> _raceManager;
    std::shared_ptr<RaceCheckpointManager> _checkpointManager;
    std::shared_ptr<RacePlayerManager> _playerManager;
    engine::Subscriptions _subscriptions;
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::race
