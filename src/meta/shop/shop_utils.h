#pragma once

#include <functional>
#include <memory>
#include <string>

#include "meta/shop/shop_products.h"

namespace mv8k::forms {
class PictureDownloader;
}  // namespace mv8k::forms

namespace mv8k::meta::ShopUtils {

// Not on an active cooldown.
bool IsProductAvailable(const ShopProductDataItemBase& product);
// The product's counter is below the value its purchase needs. A counter that does not exist counts as no
// cooldown, so such a product can be bought though the shop does not show it as active.
bool HasActiveCooldown(const ShopProductDataItemBase& product);
// Opens the offer popup once its picture has been fetched, or failed to be.
void OpenSpecialOffer(const std::shared_ptr<RemoteOfferDescriptionData>& description);
void PreloadOfferImage(const std::string& imageUrl, std::function<void(bool)> callback);
// Null when the picture download component is missing.
std::shared_ptr<forms::PictureDownloader> GetDownloader();

}  // namespace mv8k::meta::ShopUtils
