/*
 * Reads a finish action's bonus offer from its JSON and copies it into the data the finish screen
 * shows, with ReadBonusOffer filling the offer that FillBonuses then takes.
 */
#include "modes/core/race_finish_coins_data.h"

#include "foundation/json/json_values_utils.h"
#include "meta/prices/price_utils.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

void RaceFinishBonusOffer::ReadBonusOffer(const std::shared_ptr<server::IDataItem>& owner,
                                          const server::DataItemSerializationContext& context) {
    const auto& json = context.json;
    auto bonus = server::DataCommandUtils::TryCreateDataCommandFromJson(owner, context, "applyBonus");
    bonusPrice = meta::PriceUtils::FindPriceInCommand(bonus.get(), true);
    bonusMultiplier = Json::GetSingle(json, "bonusMultiplier");
    // The flag arrives as a number: 1 reads as applied, 0 as not applied.
    isBonusApplied = Json::GetInt32(json, "bonusApplied") > 0;
    divisionMultiplier = Json::GetSingle(json, "divisionMultiplier");
    divisionCoins = Json::GetInt32(json, "divisionCoins");
    // A new object for each read, so an earlier holder of the old rank data does not see it
    // change.
    userRankData = std::make_shared<meta::UserRankData>();
    meta::RankUtils::FillRankDataFromDivisionId(*userRankData, Json::GetString(json, "division"));
}

void RaceFinishCoinsData::FillBonuses(const RaceFinishBonusOffer& offer) {
    // The price and the rank are shared with the offer through their pointers; the numbers are
    // copied.
    bonusPrice = offer.bonusPrice;
    bonusMultiplier = offer.bonusMultiplier;
    isBonusApplied = offer.isBonusApplied;
    userRankData = offer.userRankData;
    divisionCoins = offer.divisionCoins;
    divisionMultiplier = offer.divisionMultiplier;
    hasBonus = offer.bonusMultiplier > 0;
    // Depends on the multiplier alone: 0.5 shows the division bonus even with 0 divisionCoins, and
    // a multiplier of 0 hides it.
    hasDivisionBonus = offer.divisionMultiplier > 0;
}

}  // namespace mv8k::modes
