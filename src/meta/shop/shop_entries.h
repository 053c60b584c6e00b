#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "meta/shop/shop_products.h"
#include "meta/shop/shop_records.h"
#include "meta/timer/event_date_entry.h"
#include "server/data/buckets/entry_base.h"

namespace mv8k::meta {

// One product as the shop shows it now.
class ShopProductEntry : public server::EntryBase {
public:
    std::shared_ptr<ShopProductDataItemBase> productDataItem;
    bool hasClaimHint = false;
    bool isActive = false;   // enabled, affordable and off cooldown
    bool isEnabled = false;  // not expired
    std::shared_ptr<EventDateEntry> expireEvent = std::make_shared<EventDateEntry>();

    int32_t slotIdHash() const { return productDataItem ? productDataItem->slotIdHash : 0; }
    int32_t slotPriority() const { return productDataItem ? productDataItem->slotPriority : 0; }
};

// The products of one slot in display preference order; only one of them is shown at a time.
class ShopProductSlotEntry : public server::EntryBase {
public:
    int32_t slotId = 0;  // the slot's hash; 0 for a product without slot
    std::vector<std::shared_ptr<ShopProductEntry>> products;

    void Reset() {
        slotId = 0;
        products.clear();
    }
};

class ShopCategoryEntry : public server::EntryBase {
public:
    std::shared_ptr<ShopCategoryInfo> categoryInfo;
    bool hasClaimHint = false;

    // The shown products of this category.
    const std::vector<std::shared_ptr<ShopProductDataItemBase>>& shopItems() const { return _shopItems; }
    std::vector<std::shared_ptr<ShopProductDataItemBase>> _shopItems;
};

}  // namespace mv8k::meta
