#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/delayed_events/delayed_event.h"
#include "foundation/pools/object_pool.h"
#include "meta/core/game_api.h"
#include "meta/prices/price_managers.h"
#include "meta/shop/shop_entries.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/generic_data_item_storage.h"
#include "server/requests/transaction_utils.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {
class ISyncTimer;
}  // namespace mv8k::app

namespace mv8k::meta {

class CountersManager;
class ShopManager;

class IShopApi : public IGameApi, public server::IDataObserverTranslator<ShopManager> {
public:
    // Sends the product's purchase command; the server charges and grants.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> Purchase(const std::string& productId,
                                                                  const server::TransactionContext& context) = 0;
};

// The products of the bucket "meta"; the shop is rebuilt only when their ids or versions changed.
class ServerShopApi : public server::ObserverServerApiBase<ShopManager>, public IShopApi {
public:
    void Clear() override { _productsStorage.Clear(); }
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        ShopManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(ShopManager& manager) override;
    // "consume" to the product, named "BuyShopItem"; the source is not sent.
    std::shared_ptr<foundation::IAsyncJob<bool>> Purchase(const std::string& productId,
                                                          const server::TransactionContext& context) override;

private:
    server::GenericDataItemStorage<ShopProductDataItemBase> _productsStorage;
};

// The shop: products grouped into categories, one product shown per slot, claim hints and offer expiries.
class ShopManager : public app::AppComponent, public server::IDataObserver {
public:
    ShopManager();

    // The visible categories with at least one shown product, in category order.
    const std::vector<std::shared_ptr<ShopCategoryEntry>>& shopCategories() const { return _actualCategories; }
    const std::vector<std::shared_ptr<ShopCategoryEntry>>& allShopCategories() const { return _allCategories; }
    // The shown product of each slot, in slot order.
    const std::vector<std::shared_ptr<ShopProductDataItemBase>>& shopItems() const { return _actualShopItems; }
    // A hash of the hinted products; 0 when none has a claim hint.
    int32_t hintState() const { return _hintState; }

    void PurchaseItem(const std::shared_ptr<ShopProductDataItemBase>& item, const server::TransactionContext& context);

    void SetProducts(const std::vector<std::shared_ptr<ShopProductDataItemBase>>& items);
    void Refresh();
    void MarkCategoriesAsChanged();
    void RefreshHint() { _hintState = CalculateHintState(); }

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<ShopManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void RefreshSlots();
    void RefreshActualProducts();
    void RefreshCategories();
    int32_t CalculateHintState() const;
    void SetupTimers();
    void HandleTimer();
    bool IsActiveShopItem(const ShopProductDataItemBase& item) const;
    bool CheckItemCooldown(const ShopProductDataItemBase& item) const;
    bool HasClaimHint(const ShopProductDataItemBase& item) const;
    void OnCountersChanged();

    std::shared_ptr<IShopApi> _shopApi;
    std::shared_ptr<IAnyPriceSpendController> _priceController;
    std::shared_ptr<CountersManager> _countersManager;
    engine::Subscription _countersSubscription;
    foundation::ObjectPool<ShopProductSlotEntry> _productSlotPool;
    std::vector<std::shared_ptr<ShopCategoryEntry>> _allCategories;
    std::vector<std::shared_ptr<ShopProductEntry>> _allProducts;
    std::vector<std::shared_ptr<ShopCategoryEntry>> _actualCategories;
    std::vector<std::shared_ptr<ShopProductSlotEntry>> _productSlots;
    std::vector<std::shared_ptr<ShopProductEntry>> _actualProducts;
    std::vector<std::shared_ptr<ShopProductDataItemBase>> _actualShopItems;
    int32_t _hintState = 0;
    std::shared_ptr<app::IDelayedEventController> _delayedEventController;
    std::shared_ptr<app::IDelayedEventContainer> _delayedEventContainer;
    std::shared_ptr<const app::ISyncTimer> _timer;
};

}  // namespace mv8k::meta
