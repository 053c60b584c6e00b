#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "forms/binding/item_model_subscriber.h"
#include "modes/duels/duel_race_actions.h"
#include "modes/duels/duel_race_manager.h"

namespace mv8k::modes {

// The emotes of the database, for a screen that lists them.
class EmotesManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<EmotesManager> manager() const { return GetItem<EmotesManager>(); }
    std::vector<std::shared_ptr<EmoteData>> emotes() const;

    static void Describe(engine::TypeBuilder<EmotesManagerModel>& type);
};

// One emote: its id and its record, whose "@Icon" is its picture.
class EmoteDataModel : public binding::ItemModel {
public:
    std::shared_ptr<EmoteData> emoteData() const { return GetItem<EmoteData>(); }
    std::shared_ptr<EmoteInfo> emoteInfo() const;

    static void Describe(engine::TypeBuilder<EmoteDataModel>& type);
};

// The menu's duels button and the duels screen's list.
class DuelRaceManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<DuelRaceManager> manager() const { return GetItem<DuelRaceManager>(); }
    std::vector<std::shared_ptr<DuelRecordData>> duelRecords() const;
    bool hasRecords() const { return !duelRecords().empty(); }
    void OpenDuelsScreen();
    // Completes once the screen has been opened.
    std::shared_ptr<foundation::IAsyncJob<>> OpenDuelsScreenJob();

    static void Describe(engine::TypeBuilder<DuelRaceManagerModel>& type);
};

// One offered duel: every described field of its record, and whether it shows the opponent's emote;
// `rerolled` is raised when a reroll replaced this very record.
class DuelRecordDataModel : public binding::ItemModel {
public:
    engine::Event<> rerolled;

    std::shared_ptr<DuelRecordData> recordData() const { return GetItem<DuelRecordData>(); }
    bool hasEmote() const;
    void ShowVersusScreen();
    void StartRace();
    void RerollOpponent();

    static void Describe(engine::TypeBuilder<DuelRecordDataModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnRerolled(const RerollDuelRecordGameEventData& data);

    engine::Subscriptions _gameEvents;
};

class DuelRaceFinishActivityModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<DuelRaceFinishActivity> activity() const { return GetItem<DuelRaceFinishActivity>(); }
    std::shared_ptr<RaceFinishVersusDataBase> versusData() const;
    std::shared_ptr<IRaceVersusMemberData> playerMemberData() const;
    std::shared_ptr<IRaceVersusMemberData> opponentMemberData() const;
    std::shared_ptr<meta::IUserBaseData> playerUser() const;
    std::shared_ptr<meta::IUserBaseData> opponentUser() const;
    int32_t victoryPoints() const;
    std::vector<std::shared_ptr<EmoteData>> emotes() const;
    std::shared_ptr<EmoteData> selectedEmote() const;
    std::shared_ptr<EmoteInfo> selectedEmoteInfo() const;
    void SelectEmote(std::shared_ptr<EmoteData> emote);
    // The emote after or before the chosen one, round the list.
    void SelectNextEmote() { Step(1); }
    void SelectPreviousEmote() { Step(-1); }
    void Complete();

    static void Describe(engine::TypeBuilder<DuelRaceFinishActivityModel>& type);

private:
    void Step(int direction);
};

}  // namespace mv8k::modes
