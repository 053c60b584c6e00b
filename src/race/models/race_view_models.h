#pragma once

#include <memory>
#include <vector>

#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "foundation/change/changeable.h"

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

// An item model that also redraws its receivers whenever its item raises `changed`.
class RaceChangeableItemModel : public binding::ItemModel {
public:
    static void Describe(engine::TypeBuilder<RaceChangeableItemModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override { _changed = {}; }
    void OnDestroyed() override { _changed = {}; }

private:
    engine::Subscription _changed;
};

class RaceManagerModel : public RaceChangeableItemModel {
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

class RaceCheckpointManagerModel : public RaceChangeableItemModel {
public:
    std::shared_ptr<RaceCheckpointManager> manager() const;
    std::vector<std::shared_ptr<RaceCheckpointData>> checkpoints() const;
    std::vector<std::shared_ptr<RaceCheckpointData>> checkpointsLast() const;

    static void Describe(engine::TypeBuilder<RaceCheckpointManagerModel>& type);
};

// Passes the held checkpoint's `unlocked` on, so a screen can play an effect when it is reached.
class RaceCheckpointDataModel : public RaceChangeableItemModel {
public:
    engine::Event<> unlocked;

    std::shared_ptr<RaceCheckpointData> checkpointData() const;
    float normalizedPosition() const;
    bool isUnlocked() const;
    float timeUnlocked() const;

    static void Describe(engine::TypeBuilder<RaceCheckpointDataModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override;

private:
    engine::Subscription _unlocked;
};

class RaceInputManagerModel : public RaceChangeableItemModel {
public:
    std::shared_ptr<RaceInputManager> manager() const;
    bool tiltControlsEnabled() const;

    static void Describe(engine::TypeBuilder<RaceInputManagerModel>& type);
};

class RacePlayerManagerModel : public RaceChangeableItemModel {
public:
    std::shared_ptr<RacePlayerManager> manager() const;
    std::vector<std::shared_ptr<RacePlayerEntry>> players() const;

    static void Describe(engine::TypeBuilder<RacePlayerManagerModel>& type);
};

class RacePlayerEntryModel : public binding::ItemModel {
public:
    std::shared_ptr<RacePlayerEntry> playerEntry() const;
    float playerNormalizedPosition() const;
    bool isLocalPlayer() const;

    static void Describe(engine::TypeBuilder<RacePlayerEntryModel>& type);
};

class RaceRewardPointsManagerModel : public RaceChangeableItemModel {
public:
    std::shared_ptr<RaceRewardPointsManager> manager() const;
    bool hasCollectedRewards() const;

    static void Describe(engine::TypeBuilder<RaceRewardPointsManagerModel>& type);
};

}  // namespace mv8k::race
