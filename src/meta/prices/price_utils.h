#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "meta/prices/price_managers.h"

namespace mv8k::engine {
class Component;
}  // namespace mv8k::engine

namespace mv8k::meta::PriceUtils {

// Where a purchase is made from: the source of the nearest transaction context on the control or above it.
server::TransactionContext TransactionContextOf(const engine::Component& control);

// Spends an affordable price and calls back whether it was paid (only Success counts); an unaffordable one
// is refused with a warning, without a lack screen. A callback without arguments runs only when paid.
template <class F>
void Purchase(IAnyPriceSpendController& controller, const std::shared_ptr<server::IPriceData>& price,
              const server::TransactionContext& context, F callback) {
    std::function<void(bool)> done;
    if constexpr (std::invocable<F&, bool>)
        done = std::move(callback);
    else
        done = [callback = std::move(callback)](bool paid) mutable {
            if (paid && callback) callback();
        };
    if (!price || !controller.CanAfford(*price)) {
        engine::Log::Warning("Can't afford price");
        if (done) done(false);
        return;
    }
    controller.Spend(*price, context, [done = std::move(done)](PriceSpendResult result) {
        if (done) done(result == PriceSpendResult::Success);
    });
}
template <class F>
void Purchase(IAnyPriceSpendController& controller, const std::shared_ptr<server::IPriceData>& price, F callback) {
    Purchase(controller, price, server::TransactionContext{}, std::move(callback));
}

// The price of the first price item in item order; with `useDefault` the free price when there is none.
std::shared_ptr<server::IPriceData> FindPriceInCommand(const server::DataCommand* command, bool useDefault);
// Prices for which `isSecondary` holds fill the secondary part, the others the main part; a later item of a
// part replaces an earlier one, and the walk ends once both parts are set.
MultiPriceData FindMultiPriceInCommand(const server::DataCommand* command,
                                       const std::function<bool(const server::IPriceData&)>& isSecondary,
                                       bool useDefault);

// True when affordable; else the lack is resolved and false returned.
bool CheckAndResolvePrice(const std::shared_ptr<server::IPriceData>& price, const server::TransactionContext& context);
// The secondary part first; only when it passes the main part.
bool CheckAndResolvePrice(const MultiPriceData& price, const server::TransactionContext& context);
void ResolveLack(const std::shared_ptr<server::IPriceData>& price, const server::TransactionContext& context);

}  // namespace mv8k::meta::PriceUtils
