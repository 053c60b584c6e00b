#pragma once

#include <memory>
#include <vector>

#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "forms/binding/item_model_subscriber.h"
#include "foundation/change/subscriber.h"

namespace mv8k::app {
class SceneInfo;
}
namespace mv8k::server {
class IPriceData;
}

namespace mv8k::race {

class RaceCheckpointData;
class RaceCheckpointManager;
class RaceInputManager;
class RaceManager;
class RacePlayerEntry;
class RacePlayerManager;
class RaceRewardPointsManager;

// The race screens' view of the run: its clock, progress, restart offers and prices, and the actions of the
// pause and fail screens.
class RaceManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RaceManager> manager() const;
    bool sourceEnabled() const override;
    float raceTime() const;
    float playerNormalizedPosition() const;
    bool hasCheckpoint() const;
    bool canRestartFromCheckpoint() const;
    bool canRestart() const;
    std::shared_ptr<server::IPriceData> restartPrice() const;
    std::shared_ptr<server::IPriceData> checkpointPrice() const;
    // The level being raced, whose record names it.
    std::shared_ptr<app::SceneInfo> sceneInfo() const;

    void RestartRace();
    void ContinueFromCheckpoint();
    void ExitRace();
    void PauseRace();
    void ResumeRace();
    void Crash();

    // The clock moves without a change event: while the held race runs, its receivers redraw once a frame.
    void OnUpdate() override;

    static void Describe(engine::TypeBuilder<RaceManagerModel>& type);
};

// The run's checkpoints and the one entered latest, for the progress bar.
class RaceCheckpointManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RaceCheckpointManager> manager() const;
    std::vector<std::shared_ptr<RaceCheckpointData>> checkpoints() const;
    std::vector<std::shared_ptr<RaceCheckpointData>> checkpointsLast() const;

    static void Describe(engine::TypeBuilder<RaceCheckpointManagerModel>& type);
};

// Passes the held checkpoint's `unlocked` on, so a screen can play an effect when it is reached.
class RaceCheckpointDataModel : public forms::ItemModelIChangeable,
                                public foundation::ISubscriber<RaceCheckpointData*> {
public:
    engine::Event<> unlocked;

    using ItemModelIChangeable::Subscribe;
    using ItemModelIChangeable::Unsubscribe;
    void Subscribe(RaceCheckpointData* const& source) override;
    void Unsubscribe(RaceCheckpointData* const& source) override;

    std::shared_ptr<RaceCheckpointData> checkpointData() const;
    float normalizedPosition() const;
    bool isUnlocked() const;
    float timeUnlocked() const;

    static void Describe(engine::TypeBuilder<RaceCheckpointDataModel>& type);

protected:
    void InitializeSubscribers(std::vector<std::shared_ptr<foundation::ISubscriber<engine::Value>>>& list) override;

private:
    RaceCheckpointData* _unlockedSource = nullptr;
    engine::Subscription _unlocked;
};

// Whether tilt steering is on.
class RaceInputManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RaceInputManager> manager() const;
    bool tiltControlsEnabled() const;

    static void Describe(engine::TypeBuilder<RaceInputManagerModel>& type);
};

// The racers, for the progress bar's markers.
class RacePlayerManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RacePlayerManager> manager() const;
    std::vector<std::shared_ptr<RacePlayerEntry>> players() const;

    static void Describe(engine::TypeBuilder<RacePlayerManagerModel>& type);
};

// One racer's progress, and whether it is the local one.
class RacePlayerEntryModel : public binding::ItemModel {
public:
    std::shared_ptr<RacePlayerEntry> playerEntry() const;
    float playerNormalizedPosition() const;
    bool isLocalPlayer() const;

    // The racer moves without a change event: while one is held, its receivers redraw once a frame.
    void OnUpdate() override;

    static void Describe(engine::TypeBuilder<RacePlayerEntryModel>& type);
};

// Whether the local racer holds a collected bonus.
class RaceRewardPointsManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RaceRewardPointsManager> manager() const;
    bool hasCollectedRewards() const;

    static void Describe(engine::TypeBuilder<RaceRewardPointsManagerModel>& type);
};

}  // namespace mv8k::race
