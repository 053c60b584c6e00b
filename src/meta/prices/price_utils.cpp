/*
 * Finds the price a command carries, judges whether it can be paid and, when it cannot, hands it
 * to the lack controller. Nothing here spends a price or keeps state: both controllers are fetched
 * from the registry on each call.
 */
#include "meta/prices/price_utils.h"

#include "app/components/app_component_registry.h"
#include "engine/scene/component.h"
#include "forms/scripts/ui_scripts.h"

namespace mv8k::meta::PriceUtils {

server::TransactionContext TransactionContextOf(const engine::Component& control) {
    server::TransactionContext context;
    forms::UIUtils::FindTransactionSource(control.sceneObject(), context.source);
    return context;
}

std::shared_ptr<server::IPriceData> FindPriceInCommand(const server::DataCommand* command, bool useDefault) {
    std::shared_ptr<server::IPriceData> price;
    if (command)
        for (const auto& item : command->items)
            if (auto priceItem = std::dynamic_pointer_cast<IPriceDataCommandItem>(item)) {
                // The first price item ends the walk even when its price is null; the free price
                // then stands in if `useDefault` is set.
                price = priceItem->GetPrice();
                break;
            }
    if (!price && useDefault) price = server::FreePriceData::instance();
    return price;
}

MultiPriceData FindMultiPriceInCommand(const server::DataCommand* command,
                                       const std::function<bool(const server::IPriceData&)>& isSecondary,
                                       bool useDefault) {
    MultiPriceData result;
    if (useDefault) result.mainPriceData = result.secondaryPriceData = server::FreePriceData::instance();
    if (!command) return result;
    bool hasMain = false;
    bool hasSecondary = false;
    for (const auto& item : command->items) {
        auto priceItem = std::dynamic_pointer_cast<IPriceDataCommandItem>(item);
        if (!priceItem) continue;
        auto price = priceItem->GetPrice();
        // A null price is not shown to `isSecondary` and counts as main, as does every price when
        // no predicate is given.
        if (price && isSecondary && isSecondary(*price)) {
            result.secondaryPriceData = price;
            hasSecondary = true;
        } else {
            result.mainPriceData = price;
            hasMain = true;
        }
        // With main A, main B, secondary C, main D the result is B and C: B replaces A, and D is
        // not reached.
        if (hasMain && hasSecondary) break;
    }
    return result;
}

bool CheckAndResolvePrice(const std::shared_ptr<server::IPriceData>& price, const server::TransactionContext& context) {
    auto controller = app::AppComponentRegistry::Get<IAnyPriceSpendController>();
    // A missing controller or a null price counts as unaffordable.
    if (controller && price && controller->CanAfford(*price)) return true;
    ResolveLack(price, context);
    return false;
}

bool CheckAndResolvePrice(const MultiPriceData& price, const server::TransactionContext& context) {
    // The && stops at the first part that fails, so one call resolves at most one lack.
    return CheckAndResolvePrice(price.secondaryPriceData, context) &&
           CheckAndResolvePrice(price.mainPriceData, context);
}

void ResolveLack(const std::shared_ptr<server::IPriceData>& price, const server::TransactionContext& context) {
    auto controller = app::AppComponentRegistry::Get<IAnyPriceLackController>();
    if (controller && price) controller->ResolveLack(*price, context);
}

}  // namespace mv8k::meta::PriceUtils
