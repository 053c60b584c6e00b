#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/events/game_event_handler.h"
#include "app/events/price_state_changed_game_event_data.h"
#include "binding/core/item_model.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/event.h"
#include "engine/scene/scene_behaviour.h"
#include "meta/prices/price_spend.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// What a price display shows, asked of the spend manager on each read; re-read whenever balances may have
// changed.
class PriceDataModel : public binding::ItemModel, public app::IGameEventHandler<app::PriceStateChangedGameEventData> {
public:
    std::shared_ptr<server::IPriceData> priceDataBase() const { return GetItem<server::IPriceData>(); }
    bool isFree() const;
    bool isCostly() const;
    bool canSpend() const;
    std::string title() const;
    // The currency and amount of a currency price, for its icon and figure; none and 0 for another kind.
    std::shared_ptr<server::ICurrencyInfo> currencyInfo() const;
    int32_t amount() const;
    void HandleEvent(const app::PriceStateChangedGameEventData&) override { MarkAsChanged(); }

    static void Describe(engine::TypeBuilder<PriceDataModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Subscriptions _gameEvents;
};

// A price's currency and amount. The server decides a price's kind: one of another kind (free, an ad) is no
// currency price and reads as none.
class CurrencyPriceDataModel : public binding::ItemModel {
public:
    std::shared_ptr<server::CurrencyPriceData> price() const { return item().AsShared<server::CurrencyPriceData>(); }
    std::shared_ptr<server::ICurrencyInfo> currencyInfo() const;
    int32_t amount() const;

    static void Describe(engine::TypeBuilder<CurrencyPriceDataModel>& type);
};

// Checks the price (resolving a lack) and only then calls the bound purchase handlers.
class PriceDataPurchaseModel : public binding::ItemModel {
public:
    std::vector<binding::MessageDelegate> _purchaseEvent;

    std::shared_ptr<server::IPriceData> priceData() const { return GetItem<server::IPriceData>(); }
    void Purchase();
    bool CheckPrice();
    void SendPurchaseEvent();

    static void Describe(engine::TypeBuilder<PriceDataPurchaseModel>& type);
};

class MultiPriceDataPurchaseModel : public binding::ItemModel {
public:
    std::vector<binding::MessageDelegate> _purchaseEvent;

    std::shared_ptr<MultiPriceData> multiPriceData() const { return GetItem<MultiPriceData>(); }
    std::shared_ptr<server::IPriceData> mainPriceData() const;
    std::shared_ptr<server::IPriceData> secondaryPriceData() const;
    void Purchase();
    bool CheckPrice();
    void SendPurchaseEvent();

    static void Describe(engine::TypeBuilder<MultiPriceDataPurchaseModel>& type);
};

// A purchase control: the bound handlers run only once the price passes (a lack is resolved instead).
class PurchaseButton : public engine::SceneBehaviour {
public:
    binding::PropertyDelegate _priceProperty;  // the free price when not set
    std::vector<binding::MessageDelegate> _purchaseMessages;

    std::shared_ptr<server::IPriceData> price();
    void Purchase();
    bool CheckPrice();
    void SendPurchaseEvent();

    static void Describe(engine::TypeBuilder<PurchaseButton>& type);
};

}  // namespace mv8k::meta
