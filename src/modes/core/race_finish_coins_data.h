#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "binding/core/item_model_fields.h"
#include "engine/core/type_builder.h"
#include "meta/ranks/rank_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::modes {

// What a finish action says of the paid bonus on its coins and of the division bonus.
class RaceFinishBonusOffer {
public:
    std::shared_ptr<server::IPriceData> bonusPrice;
    float bonusMultiplier = 0;
    bool isBonusApplied = false;
    float divisionMultiplier = 0;
    int32_t divisionCoins = 0;
    std::shared_ptr<meta::UserRankData> userRankData;

    // The price of the "applyBonus" command (free without one), "bonusMultiplier", "bonusApplied",
    // "divisionMultiplier", "divisionCoins" and the rank of "division". `owner` is the action's item in its bucket.
    void ReadBonusOffer(const std::shared_ptr<server::IDataItem>& owner,
                        const server::DataItemSerializationContext& context);
};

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

    // The bonuses a finish action offers; a bonus is shown when its multiplier is above 0. The coins are left to
    // the caller.
    void FillBonuses(const RaceFinishBonusOffer& offer);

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
