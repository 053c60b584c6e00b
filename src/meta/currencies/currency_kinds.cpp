/*
 * Connects currencies with the price, reward and server data systems. CurrenciesFeature adds the
 * components and registers how currency rewards merge; CurrenciesPricesInitializer registers how
 * currency prices are checked and passes changes of the manager on as a game event. A price is
 * then judged by the live balance in CurrenciesManager, and nothing here lowers that balance.
 * SetupRuntimeMeta ties the server's type names to the serializers.
 */
#include "meta/currencies/currency_kinds.h"

#include "app/db/db_list.h"
#include "app/events/game_events_registry.h"
#include "app/events/price_state_changed_game_event_data.h"
#include "app/features/app_node.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_controllers.h"
#include "meta/currencies/currency_data.h"
#include "meta/currencies/currency_entry.h"
#include "meta/currencies/currency_records.h"
#include "meta/prices/price_managers.h"
#include "meta/rewards/rewards_manager.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

bool CurrencyPriceController::IsCostly(const server::CurrencyPriceData& price) {
    // A price without a currency record, or with a record of another class, is not costly.
    auto* info = dynamic_cast<const CurrencyInfo*>(price.currencyInfo.get());
    return info && info->isCostly();
}

bool CurrencyPriceController::CanAfford(const server::CurrencyPriceData& price) {
    // Without a manager or an entry the answer is false, even for an amount of 0; IsFree is the
    // separate question for that. A balance equal to the price is enough: 100 covers 100.
    auto entry = currenciesManager ? currenciesManager->FindCurrencyEntry(price.currencyInfo.get()) : nullptr;
    return entry && entry->currentValue() >= price.amount;
}

void CurrencyPriceController::Spend(const server::CurrencyPriceData& price, const server::TransactionContext&,
                                    SpendCallback callback) {
    // The check is made here again, whether or not the caller asked CanAfford. Only the outcome is
    // reported, and the balance stays as it is.
    const bool affordable = CanAfford(price);
    if (callback) callback(affordable ? PriceSpendResult::Success : PriceSpendResult::Failed);
}

bool CurrencyPriceController::GetTitle(const server::CurrencyPriceData& price, std::string& title) {
    title = engine::text::FormatInteger(price.amount, "N");
    return true;
}

void CurrencyRewardController::MergeReward(const std::shared_ptr<server::CurrencyRewardData>& rewardData,
                                           RewardList& result) {
    // Rewards of other classes give a null cast and are passed over. Currencies match by record
    // pointer, not by name: 50 and 30 of the same record become one line of 80.
    for (const auto& reward : result)
        if (auto currency = std::dynamic_pointer_cast<server::CurrencyRewardData>(reward);
            currency && currency->currencyInfo == rewardData->currencyInfo) {
            currency->count += rewardData->count;
            return;
        }
    // A copy goes into the list and not rewardData itself, since a later merge raises the count in
    // place and would otherwise change the caller's reward.
    auto merged = std::make_shared<server::CurrencyRewardData>();
    merged->currencyInfo = rewardData->currencyInfo;
    merged->count = rewardData->count;
    result.push_back(std::move(merged));
}

void CurrenciesPricesInitializer::OnConstruct() {
    _currenciesManager = node()->GetComponent<CurrenciesManager>();
    _priceSpendManager = node()->GetComponent<PriceSpendManager>();
    engine::Check(_currenciesManager && _priceSpendManager, "Currency prices need the currencies and prices");
    _priceSpendManager->SetController<server::CurrencyPriceData>(
        std::make_shared<CurrencyPriceController>(_currenciesManager));
    _changedSubscription = _currenciesManager->changed.Subscribe(
        [] { app::GameEventsRegistry::Invoke(app::PriceStateChangedGameEventData{}); });
}

void CurrenciesPricesInitializer::OnDeconstruct() {
    // The subscription ends first, so no price event is raised from here while the rest is taken
    // down.
    _changedSubscription.End();
    // The registered controller holds the manager by shared pointer, so it is replaced by null
    // here. The check covers a lookup that found no spend manager.
    if (_priceSpendManager) _priceSpendManager->SetController<server::CurrencyPriceData>(nullptr);
    _priceSpendManager = nullptr;
    _currenciesManager = nullptr;
}

void CurrenciesFeature::OnConstruct() {
    AddComponent(std::make_shared<RootCurrencyController>());
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    auto rewards = node()->GetComponent<RewardsManager>();
    engine::Check(rewards != nullptr, "The rewards feature comes before the currencies");
    rewards->SetController<server::CurrencyRewardData>(std::make_shared<CurrencyRewardController>());
    AddComponent(std::make_shared<ServerCurrenciesApi>());
    // Added before CurrenciesPricesInitializer, which looks the manager up on the node in its
    // OnConstruct.
    AddComponent(std::make_shared<CurrenciesManager>());
    AddComponent(std::make_shared<CurrenciesPricesInitializer>());
}

void CurrenciesFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    // Plain and growing currencies have their own item serializers but share those of the
    // commands, since a price or reward of either kind is just a target and an amount.
    server::FeatureItems()
        .Item<SimpleCurrencyDataItemSerializer>("Currency")
        .Item<FillableCurrencyDataItemSerializer>("GrowingCurrency")
        .Command<CurrencyRewardDataCommandItemSerializer>("currencyValueReward", "growingCurrencyValueReward")
        .Command<CurrencyPriceDataCommandItemSerializer>("currencyValuePrice", "growingCurrencyValuePrice")
        .SetupRuntimeMeta(settings);
}

void CurrenciesPricesInitializer::Describe(engine::TypeBuilder<CurrenciesPricesInitializer>& type) {
    type.Base<app::AppComponent>();
}

void CurrenciesFeature::Describe(engine::TypeBuilder<CurrenciesFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
