#pragma once

#include <cstdint>
#include <memory>

#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "modes/quick/quick_race_actions.h"
#include "modes/quick/quick_race_manager.h"

namespace mv8k::modes {

// The menu's quick race button.
class QuickRaceManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<QuickRaceManager> manager() const { return GetItem<QuickRaceManager>(); }
    void JoinRace();
    void StartRace();
    // Complete when the manager answers, whatever the answer.
    std::shared_ptr<foundation::IAsyncJob<>> JoinRaceJob();
    std::shared_ptr<foundation::IAsyncJob<>> StartRaceJob();

    static void Describe(engine::TypeBuilder<QuickRaceManagerModel>& type);
};

// Every described field of the finish data, "finishCoins" as `coins` and the bonus multipliers and division
// coins under their screen's names.
class QuickRaceFinishDataModel : public binding::ItemModel {
public:
    std::shared_ptr<QuickRaceFinishData> finishData() const { return GetItem<QuickRaceFinishData>(); }
    // The coins told apart: the race's own and the lit reward point's, which together make `coins`.
    int32_t raceCoins() const;
    bool hasPointCoins() const;

    static void Describe(engine::TypeBuilder<QuickRaceFinishDataModel>& type);
};

}  // namespace mv8k::modes
