#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "engine/core/time/date_time.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/shop/shop_currency_manager.h"
#include "meta/shop/shop_entries.h"
#include "meta/shop/shop_manager.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class CounterEntry;
class CountersManager;

class ShopManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<ShopManager> manager() const { return GetItem<ShopManager>(); }
    std::vector<std::shared_ptr<ShopCategoryEntry>> shopCategories() const;
    // Found among all categories, so also when hidden or empty.
    std::shared_ptr<ShopCategoryEntry> crateCategory() const;
    std::shared_ptr<ShopCategoryEntry> offersCategory() const;
    bool hasClaimHint() const;
    bool hasAnyHint() const { return hasClaimHint(); }
    int32_t hintState() const;

    static void Describe(engine::TypeBuilder<ShopManagerModel>& type);

private:
    std::shared_ptr<ShopCategoryEntry> FindCategory(const std::shared_ptr<ShopCategoryInfo>& info) const;
};

class ShopCategoryEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<ShopCategoryEntry> entry() const { return GetItem<ShopCategoryEntry>(); }
    std::shared_ptr<ShopCategoryInfo> categoryInfo() const;
    std::vector<std::shared_ptr<ShopProductDataItemBase>> shopItems() const;
    bool hasClaimHint() const;
    // Opens the shop on this category.
    void OpenShop();

    static void Describe(engine::TypeBuilder<ShopCategoryEntryModel>& type);
};

class GameShopItemDataModel : public binding::ItemModel {
public:
    std::shared_ptr<ShopProductDataItemBase> shopItemData() const { return GetItem<ShopProductDataItemBase>(); }
    std::string id() const;
    // The slot name, or the product id when the slot name is empty.
    std::string slotId() const;
    std::shared_ptr<server::IPriceData> price() const;
    std::string title() const;
    // Through the shop, with the transaction source of this element.
    void Purchase();

    static void Describe(engine::TypeBuilder<GameShopItemDataModel>& type);
};

class CurrencyShopItemDataModel : public binding::ItemModel {
public:
    std::shared_ptr<CurrencyShopProductDataItem> shopItemData() const { return GetItem<CurrencyShopProductDataItem>(); }
    std::shared_ptr<server::ICurrencyInfo> currencyInfo() const;
    int32_t amount() const;
    std::shared_ptr<app::IDBItem> itemInfo() const;

    static void Describe(engine::TypeBuilder<CurrencyShopItemDataModel>& type);
};

class CrateShopItemDataModel : public binding::ItemModel {
public:
    std::shared_ptr<CrateShopProductDataItem> shopProductDataItem() const {
        return GetItem<CrateShopProductDataItem>();
    }
    std::shared_ptr<CrateDescriptionData> descriptionData() const;

    static void Describe(engine::TypeBuilder<CrateShopItemDataModel>& type);
};

// A product's cooldown: the counter its purchase needs, how far it is and when it next fills.
class ShopProductCooldownItemModel : public binding::ItemModel {
public:
    std::shared_ptr<ShopProductDataItemBase> shopProduct() const { return GetItem<ShopProductDataItemBase>(); }
    std::shared_ptr<PeriodicCounterDataCommandItem> commandItem() const;
    bool isUnlimited() const { return commandItem() == nullptr; }
    int32_t requiredValue() const;  // 0 without a counter
    bool isFreeCooldown() const { return requiredValue() <= 0; }
    int32_t currentValue() const;  // 0 without a counter entry
    bool hasEnough() const { return currentValue() >= requiredValue(); }
    // Seconds to the counter's next tick; 0 without an entry and once it has passed.
    float nextValueTimeLeft() const;
    bool hasCooldown() const { return nextValueTimeLeft() > 0; }

    static void Describe(engine::TypeBuilder<ShopProductCooldownItemModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdateItem() override;
    void OnClear() override;

private:
    void FindCounterEntry();

    std::shared_ptr<CountersManager> _countersManager;
    std::shared_ptr<CounterEntry> _counterEntry;
    std::shared_ptr<const app::ISyncTimer> _syncTimer;
    engine::Subscription _countersSubscription;
};

class SpecialOfferProductDataItemModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<SpecialOfferProductDataItem> productData() const { return GetItem<SpecialOfferProductDataItem>(); }
    std::string iconUrl() const;
    std::string imageUrl() const;
    engine::DateTime startedAt() const;
    engine::DateTime expiredAt() const;
    // Seconds to the expiry on the meta clock; 0 once passed.
    float timeLeft() const;
    // The share of the offer's period still left: 1 at its start, 0 at its end.
    float timeLeftProgress() const;
    std::shared_ptr<const app::ISyncTimer> GetTimer() const;
    void OpenOfferScreen();

    static void Describe(engine::TypeBuilder<SpecialOfferProductDataItemModel>& type);
};

class RemoteOfferDescriptionDataModel : public binding::ItemModel {
public:
    // Raised once when the special offer shown comes to its end, as the shop retires it; a pushed offer has none.
    engine::Event<> ended;

    std::shared_ptr<RemoteOfferDescriptionData> descriptionData() const {
        return GetItem<RemoteOfferDescriptionData>();
    }
    std::string title() const;  // as sent, not localised
    std::string imageUrl() const;
    std::shared_ptr<server::IPriceData> priceData() const;
    bool hasPrice() const { return priceData() != nullptr; }  // an offer that leads to the shop names none
    // A special offer whose expiry the meta clock has reached.
    bool hasEnded() const;
    void Purchase();

    static void Describe(engine::TypeBuilder<RemoteOfferDescriptionDataModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void CheckEnded();

    std::shared_ptr<const app::ISyncTimer> _syncTimer;
    engine::Subscription _shopSubscription;
    std::weak_ptr<RemoteOfferDescriptionData> _endedDescription;  // the one whose end was announced
};

// A lack screen's model: raises `resolved` (when the balance arrived) and then `completed`.
class CurrencyLackResolveActivityModel : public forms::ItemModelIChangeable {
public:
    engine::Event<> completed;
    engine::Event<> resolved;

    std::shared_ptr<CurrencyLackResolveActivity> activity() const { return GetItem<CurrencyLackResolveActivity>(); }
    std::vector<std::shared_ptr<IShopProduct>> shopProducts() const;
    std::shared_ptr<server::CurrencyPriceData> priceData() const;  // what the balance did not cover
    void Cancel();

    static void Describe(engine::TypeBuilder<CurrencyLackResolveActivityModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override;

private:
    engine::Subscription _completedSubscription;
};

}  // namespace mv8k::meta
