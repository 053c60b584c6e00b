#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "modes/quick/quick_race_api.h"
#include "server/data/buckets/data_observer.h"

namespace mv8k::modes {

// Join, versus, start and the finish bonus of the quick race.
class QuickRaceManager : public app::AppComponent, public server::IDataObserver {
public:
    static constexpr const char* START_SOURCE = "QuickRaceMenu";

    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;
    void Clear() override;

    // "join", then the versus screen; the callback (may be empty) learns whether the join succeeded.
    void JoinRace(std::function<void(bool)> callback);
    // "start" and the race; the callback learns whether the race was started.
    void StartRace(std::function<void(bool)> callback);
    void ApplyFinishBonus(const std::string& actionId, std::function<void(bool)> callback);

    const std::shared_ptr<server::IPriceData>& startRacePrice() const { return _startRacePrice; }
    void SetStartRacePrice(std::shared_ptr<server::IPriceData> priceData) { _startRacePrice = std::move(priceData); }

    void ShowVersus(const QuickRaceJoinResultData& joinResult);
    // A null price is the start price, null rewards none, a null level unnamed. Play closes the screen once
    // the race started.
    void ShowVersus(std::shared_ptr<meta::IUserBaseData> opponentUser, std::shared_ptr<server::IPriceData> racePrice,
                    meta::RewardList rewards, std::shared_ptr<app::SceneInfo> level = nullptr);

    static void Describe(engine::TypeBuilder<QuickRaceManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _api = nullptr; }

private:
    std::shared_ptr<IQuickRaceApi> _api;
    std::shared_ptr<server::IPriceData> _startRacePrice;
};

}  // namespace mv8k::modes
