#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "binding/core/item_model_fields.h"
#include "engine/core/type_builder.h"
#include "meta/ranks/rank_data.h"
#include "server/data/commands/price_data.h"

namespace mv8k::modes {

// What a race's finish screen shows of its coins: the coins won, the paid bonus on them and the division bonus.
// A screen's record derives from it and describes it with DescribeCoins after its own fields.
class RaceFinishCoinsData {
public:
    int32_t finishCoins = 0;
    bool hasBonus = false;
    std::shared_ptr<server::IPriceData> bonusPrice;
    float bonusMultiplier = 0;
    bool isBonusApplied = false;
    std::shared_ptr<meta::UserRankData> userRankData;
    bool hasDivisionBonus = false;
    int32_t divisionCoins = 0;
    float divisionMultiplier = 0;

    // The bonuses of a finish action, whose fields have the same names; a bonus is offered when its multiplier
    // is above 0. The coins are left to the caller.
    template <class TAction>
    void FillBonuses(const TAction& action) {
        bonusPrice = action.bonusPrice;
        bonusMultiplier = action.bonusMultiplier;
        isBonusApplied = action.isBonusApplied;
        userRankData = action.userRankData;
        divisionCoins = action.divisionCoins;
        divisionMultiplier = action.divisionMultiplier;
        hasBonus = action.bonusMultiplier > 0;
        hasDivisionBonus = action.divisionMultiplier > 0;
    }

    template <class T>
    requires std::derived_from<T, RaceFinishCoinsData>
    static void DescribeCoins(engine::TypeBuilder<T>& type) {
        using B = RaceFinishCoinsData;
        type.Field("finishCoins", static_cast<int32_t T::*>(&B::finishCoins))
            .Field("hasBonus", static_cast<bool T::*>(&B::hasBonus))
            .Field("bonusPrice", static_cast<std::shared_ptr<server::IPriceData> T::*>(&B::bonusPrice))
            .Field("bonusMultiplier", static_cast<float T::*>(&B::bonusMultiplier))
            .Field("isBonusApplied", static_cast<bool T::*>(&B::isBonusApplied))
            .Field("userRankData", static_cast<std::shared_ptr<meta::UserRankData> T::*>(&B::userRankData))
            .Field("hasDivisionBonus", static_cast<bool T::*>(&B::hasDivisionBonus))
            .Field("divisionCoins", static_cast<int32_t T::*>(&B::divisionCoins))
            .Field("divisionMultiplier", static_cast<float T::*>(&B::divisionMultiplier));
    }

    // The names the finish screens read these fields by, for the model that forwards them.
    static std::vector<binding::ItemModelFields::Renamed> ScreenNames() {
        return {{"finishCoins", "coins"},
                {"bonusMultiplier", "bonusCoinsMultiplier"},
                {"divisionCoins", "bonusDivisionCoins"},
                {"divisionMultiplier", "bonusDivisionCoinsMultiplier"}};
    }
};

}  // namespace mv8k::modes
