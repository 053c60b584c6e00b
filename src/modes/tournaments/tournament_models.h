/*
 * Declares the models that stand between tournament data and the forms that show it. A model holds
 * one item, and its typed accessor fetches that item for the other getters to derive their values
 * from. The tournament and member models build on the changeable item model, while the reward
 * group, race result and finish models are plain item models. The free-for-all models add their
 * own typed accessor and commands to the general ones.
 */
#pragma once

#include <memory>

#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "modes/tournaments/free_for_all_data.h"

namespace mv8k::modes {

// A tournament's table, laid out by reward group, and its time on the meta timer.
class TournamentDataModel : public forms::ItemModelIChangeable {
public:
    // Asks for the concrete item base but hands it out as the interface, so callers depend on
    // ITournamentData alone.
    std::shared_ptr<ITournamentData> tournamentDataBase() const { return GetItem<TournamentDataItemBase>(); }
    int32_t maxMemberCount() const;
    engine::DateTime startedAt() const;
    engine::DateTime expiredAt() const;
    std::shared_ptr<ITournamentMemberData> localMember() const;
    // Needs only the two dates, so it works without a meta timer, unlike the two getters below.
    float totalDuration() const;
    float timeLeft() const;
    float timeLeftProgress() const;
    // Also true when there is no meta timer, since timeLeft() is then 0.
    bool isExpired() const { return timeLeft() <= 0; }
    // Refers to the model's own list, which changes when the item is updated, changed or cleared;
    // copy it to keep it longer.
    const engine::ValueList& membersWithRewards() const { return _membersWithRewards; }

    static void Describe(engine::TypeBuilder<TournamentDataModel>& type);

protected:
    // The three overrides keep the rows in step with the item and must go on to call the base
    // versions.
    void OnUpdateItem() override;
    void OnClear() override;
    void OnItemChanged() override;

private:
    void FillRows();

    // The one stored result in this model; the other values are computed when read.
    engine::ValueList _membersWithRewards;
};

class FreeForAllTournamentDataModel final : public TournamentDataModel {
public:
    std::shared_ptr<FreeForAllTournamentDataItem> freeForAllTournamentDataItem() const {
        return GetItem<FreeForAllTournamentDataItem>();
    }
    // Null when the local user is not in the table; a member of another type fails a check.
    std::shared_ptr<FreeForAllTournamentMemberData> GetLocalMember() const;
    // No local member, or one that has ridden the qualification.
    bool hasQualification() const;
    void StartQualificationRace();

    static void Describe(engine::TypeBuilder<FreeForAllTournamentDataModel>& type);
};

// Without an item a member reads as an empty id, place 0, offline and no user.
class TournamentMemberDataModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<ITournamentMemberData> memberDataBase() const { return GetItem<TournamentMemberDataBase>(); }
    std::string id() const;
    int32_t place() const;
    bool isOnline() const;
    std::shared_ptr<meta::IUserBaseData> user() const;

    static void Describe(engine::TypeBuilder<TournamentMemberDataModel>& type);
};

class FreeForAllTournamentMemberDataModel final : public TournamentMemberDataModel {
public:
    std::shared_ptr<FreeForAllTournamentMemberData> ffaTournamentMemberData() const {
        return GetItem<FreeForAllTournamentMemberData>();
    }
    void StartRace();
    void ShowVersus();

    static void Describe(engine::TypeBuilder<FreeForAllTournamentMemberDataModel>& type);
};

class TournamentRewardGroupDataModel final : public binding::ItemModel {
public:
    std::shared_ptr<TournamentRewardGroupData> rewardGroupData() const { return GetItem<TournamentRewardGroupData>(); }
    // Inclusive; -1 without a group.
    int32_t lastPlace() const;

    static void Describe(engine::TypeBuilder<TournamentRewardGroupDataModel>& type);
};

// Left open for derivation: a kind of tournament adds what its own finish item carries.
class TournamentRaceFinishActionDataItemBaseModel : public binding::ItemModel {
public:
    std::shared_ptr<TournamentRaceFinishActionDataItemBase> dataItemBase() const {
        return GetItem<TournamentRaceFinishActionDataItemBase>();
    }

    static void Describe(engine::TypeBuilder<TournamentRaceFinishActionDataItemBaseModel>& type);
};

class TournamentRaceMemberResultDataModel final : public binding::ItemModel {
public:
    std::shared_ptr<TournamentRaceMemberResultData> memberResultData() const {
        return GetItem<TournamentRaceMemberResultData>();
    }
    // False without a result as well as for a time of 0 or less.
    bool hasTime() const;

    static void Describe(engine::TypeBuilder<TournamentRaceMemberResultDataModel>& type);
};

class FreeForAllTournamentRaceFinishActionDataItemModel final : public TournamentRaceFinishActionDataItemBaseModel {
public:
    // The same held item as dataItemBase() gives, asked for by its derived type to reach the
    // restart price and the tournament's end.
    std::shared_ptr<FreeForAllTournamentRaceFinishActionDataItem> dataItem() const {
        return GetItem<FreeForAllTournamentRaceFinishActionDataItem>();
    }
    // Null without an item.
    std::shared_ptr<server::IPriceData> restartPrice() const;
    // Seconds left until the tournament's end on the meta timer; 0 without one.
    float timeLeft() const;
    // A meta timer runs and the tournament's time is not over.
    bool canRestart() const;

    static void Describe(engine::TypeBuilder<FreeForAllTournamentRaceFinishActionDataItemModel>& type);
};

}  // namespace mv8k::modes
