#pragma once

#include <cstdint>
#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "meta/core/ui_map_utils.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// A group of shop products; a hidden one never shows, though its products still fill slots, hints and lack
// screens.
class ShopCategoryInfo : public app::DBItem {
public:
    int32_t order = 0;  // sort key of the category list, ascending
    bool hidden = false;

    static void Describe(engine::TypeBuilder<ShopCategoryInfo>& type);
};

// The shop's screens.
class ShopUIMap : public app::DBItem {
public:
    app::DBItemReference _shopScreenReference;
    app::DBItemReference _remoteOfferScreenReference;

    static void Describe(engine::TypeBuilder<ShopUIMap>& type);
};

// The categories that code opens the shop on.
class ShopCategoryMap : public app::DBItem {
public:
    app::DBItemReference _softCurrencyCategoryReference;
    app::DBItemReference _hardCurrencyCategoryReference;
    app::DBItemReference _energyCurrencyCategoryReference;
    app::DBItemReference _crateCategoryReference;
    app::DBItemReference _offersCategoryReference;

    std::shared_ptr<ShopCategoryInfo> softCurrencyCategoryInfo() const {
        return Resolve(_softCurrencyCategoryReference);
    }
    std::shared_ptr<ShopCategoryInfo> hardCurrencyCategoryInfo() const {
        return Resolve(_hardCurrencyCategoryReference);
    }
    std::shared_ptr<ShopCategoryInfo> energyCurrencyCategoryInfo() const {
        return Resolve(_energyCurrencyCategoryReference);
    }
    std::shared_ptr<ShopCategoryInfo> crateCategoryInfo() const { return Resolve(_crateCategoryReference); }
    std::shared_ptr<ShopCategoryInfo> offersCategoryInfo() const { return Resolve(_offersCategoryReference); }

    static void Describe(engine::TypeBuilder<ShopCategoryMap>& type);

private:
    static std::shared_ptr<ShopCategoryInfo> Resolve(const app::DBItemReference& reference) {
        return app::DBItemReferenceUtils::Get<ShopCategoryInfo>(&reference);
    }
};

}  // namespace mv8k::meta
