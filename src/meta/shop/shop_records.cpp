/*
 * Registers the shop's database records with the type builder, binding members to names given as
 * strings. Those names are separate from the C++ identifiers, so renaming a member does not rename
 * what is registered, and the two have to be kept in step by hand.
 */
#include "meta/shop/shop_records.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/screens/ui_map_fields.h"

namespace mv8k::meta {

void ShopCategoryInfo::Describe(engine::TypeBuilder<ShopCategoryInfo>& type) {
    type.Base<app::DBItem>().Field("order", &ShopCategoryInfo::order).Field("hidden", &ShopCategoryInfo::hidden);
}

void ShopUIMap::Describe(engine::TypeBuilder<ShopUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_shopScreenReference", &ShopUIMap::_shopScreenReference);
    forms::UIMapUtils::ScreenReference(type, "_remoteOfferScreenReference", &ShopUIMap::_remoteOfferScreenReference);
}

void ShopCategoryMap::Describe(engine::TypeBuilder<ShopCategoryMap>& type) {
    using T = ShopCategoryMap;
    type.Base<app::DBItem>();
    app::ReferenceField(type, "_softCurrencyCategoryReference", &T::_softCurrencyCategoryReference);
    app::ReferenceField(type, "_hardCurrencyCategoryReference", &T::_hardCurrencyCategoryReference);
    app::ReferenceField(type, "_energyCurrencyCategoryReference", &T::_energyCurrencyCategoryReference);
    app::ReferenceField(type, "_crateCategoryReference", &T::_crateCategoryReference);
    app::ReferenceField(type, "_offersCategoryReference", &T::_offersCategoryReference);
    // These getters resolve their reference on each call and store nothing, so they are registered
    // as properties beside the raw reference fields above. A new category needs both: the
    // reference field that holds the link and the property that returns the record.
    type.Property("softCurrencyCategoryInfo", &T::softCurrencyCategoryInfo)
        .Property("hardCurrencyCategoryInfo", &T::hardCurrencyCategoryInfo)
        .Property("energyCurrencyCategoryInfo", &T::energyCurrencyCategoryInfo)
        .Property("crateCategoryInfo", &T::crateCategoryInfo)
        .Property("offersCategoryInfo", &T::offersCategoryInfo);
}

}  // namespace mv8k::meta
