/*
 * Lets features register controllers typed by price class while callers hold only the base price.
 * SetController wraps a typed controller in a proxy that has the untyped interface, and the map
 * stores that proxy under the price class. On a call the manager looks up the proxy by the price,
 * the proxy casts the price to its own class, and the typed controller does the work. Spending and
 * resolving a lack use two separate managers and maps built the same way.
 */
#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "app/proxy_map/proxy_controller_map.h"
#include "engine/core/fault.h"
#include "meta/prices/price_spend.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

using IAnyPriceSpendController = IPriceSpendController<server::IPriceData>;
using IAnyPriceLackController = IPriceLackController<server::IPriceData>;

namespace detail {
// The pointer form of the cast yields null on a mismatch, which the check then reports. The result
// refers to the caller's price, so it is valid only as long as that price is.
template <class T>
const T& CastPrice(const server::IPriceData& price) {
    const T* typed = dynamic_cast<const T*>(&price);
    engine::Check(typed != nullptr, "Specified cast is not valid");
    return *typed;
}
}  // namespace detail

// The spend controllers by the exact class of a price; the one entry point features use.
class PriceSpendManager : public app::AppComponent, public IAnyPriceSpendController {
public:
    // Adapts a typed controller to the untyped interface. For a free price, the map returns the
    // proxy for FreePriceData, whose CastPrice succeeds, and FreePriceController receives the
    // typed price.
    template <class T>
    class ProxyPriceController final : public IAnyPriceSpendController {
    public:
        explicit ProxyPriceController(std::shared_ptr<IPriceSpendController<T>> original)
            : original(std::move(original)) {}
        bool IsFree(const server::IPriceData& price) override { return original->IsFree(detail::CastPrice<T>(price)); }
        bool IsCostly(const server::IPriceData& price) override {
            return original->IsCostly(detail::CastPrice<T>(price));
        }
        bool CanAfford(const server::IPriceData& price) override {
            return original->CanAfford(detail::CastPrice<T>(price));
        }
        void Spend(const server::IPriceData& price, const server::TransactionContext& context,
                   SpendCallback callback) override {
            original->Spend(detail::CastPrice<T>(price), context, std::move(callback));
        }
        bool GetTitle(const server::IPriceData& price, std::string& title) override {
            return original->GetTitle(detail::CastPrice<T>(price), title);
        }
        std::shared_ptr<IPriceSpendController<T>> original;
    };

    // Null removes the registration of T.
    template <class T>
    void SetController(std::shared_ptr<IPriceSpendController<T>> controller) {
        // Handled before wrapping, because a proxy around null would look like a valid
        // registration and fail only when called.
        if (!controller) {
            _controllerMap.Remove(typeid(T));
            return;
        }
        _controllerMap.Set<T>(std::make_shared<ProxyPriceController<T>>(std::move(controller)));
    }
    // Returns a shared pointer, so a controller stays alive through a call even if that call
    // removes its registration.
    std::shared_ptr<IAnyPriceSpendController> FindController(const server::IPriceData& price) const {
        return _controllerMap.GetFor(price);
    }

    bool IsFree(const server::IPriceData& price) override;
    bool IsCostly(const server::IPriceData& price) override;
    bool CanAfford(const server::IPriceData& price) override;
    // Without a controller the callback gets Failed at once.
    void Spend(const server::IPriceData& price, const server::TransactionContext& context,
               SpendCallback callback) override;
    bool GetTitle(const server::IPriceData& price, std::string& title) override;

    static void Describe(engine::TypeBuilder<PriceSpendManager>& type);

protected:
    void OnConstruct() override;
    // Drops the proxies, and with them the manager's hold on the typed controllers.
    void OnDeconstruct() override { _controllerMap.Clear(); }

private:
    app::ProxyControllerMap<IAnyPriceSpendController, server::IPriceData> _controllerMap;
};

// Passes a price that cannot be paid to the controller for its kind. No controller is registered
// here by default, unlike in the spend manager.
class PriceLackManager : public app::AppComponent, public IAnyPriceLackController {
public:
    template <class T>
    class ProxyPriceLackController final : public IAnyPriceLackController {
    public:
        explicit ProxyPriceLackController(std::shared_ptr<IPriceLackController<T>> original)
            : original(std::move(original)) {}
        void ResolveLack(const server::IPriceData& price, const server::TransactionContext& context) override {
            original->ResolveLack(detail::CastPrice<T>(price), context);
        }
        std::shared_ptr<IPriceLackController<T>> original;
    };

    template <class T>
    void SetController(std::shared_ptr<IPriceLackController<T>> controller) {
        // As with spending, null takes the registration away and is never wrapped.
        if (!controller) {
            _controllerMap.Remove(typeid(T));
            return;
        }
        _controllerMap.Set<T>(std::make_shared<ProxyPriceLackController<T>>(std::move(controller)));
    }
    void ResolveLack(const server::IPriceData& price, const server::TransactionContext& context) override;

    static void Describe(engine::TypeBuilder<PriceLackManager>& type);

protected:
    void OnDeconstruct() override { _controllerMap.Clear(); }

private:
    app::ProxyControllerMap<IAnyPriceLackController, server::IPriceData> _controllerMap;
};

// Adds the spend manager, then the lack manager; before every feature that registers a price kind.
class PricesFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<PricesFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
