#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "app/loop/updatable.h"
#include "race/players/race_player_entry.h"

namespace mv8k::app {
class EngineLoopManager;
}
namespace mv8k::vehicles {
class CharacterData;
class VehicleData;
}  // namespace mv8k::vehicles

namespace mv8k::race {

class RaceCheckpointManager;

// The racers of one race package: numbers them, builds their bikes and riders, follows their progress and
// takes them down with the package.
class RacePlayerManager : public app::AppComponent, public app::IUpdatable {
public:
    const std::vector<std::shared_ptr<RacePlayerEntry>>& players() const { return _players; }
    const std::shared_ptr<RacePlayerEntry>& localPlayer() const { return _localPlayer; }

    std::shared_ptr<RacePlayerEntry> AddLocalPlayer();
    std::shared_ptr<RacePlayerEntry> AddPlayer();
    std::shared_ptr<RacePlayerEntry> AddPlayerInternal(bool isLocalPlayer);
    // Builds the racer's bike, rider and hidden ragdoll; the caller places the bike and marks it alive.
    void SpawnRider(RacePlayerEntry& entry, const vehicles::VehicleData& vehicleData,
                    const std::shared_ptr<vehicles::CharacterData>& characterData);
    void LaunchRagdoll(RacePlayerEntry& entry);
    void DestroyPlayer(RacePlayerEntry& entry);

    void Update() override;

    static void Describe(engine::TypeBuilder<RacePlayerManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<app::EngineLoopManager> _loopManager;
    std::shared_ptr<RaceCheckpointManager> _checkpointManager;
    int32_t _playerIdCounter = 0;
    std::vector<std::shared_ptr<RacePlayerEntry>> _players;
    std::shared_ptr<RacePlayerEntry> _localPlayer;
};

}  // namespace mv8k::race
