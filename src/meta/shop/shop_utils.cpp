/*
 * Tells whether a product is held back by its cooldown counter, and opens the popup of a remote
 * offer. The popup path is asynchronous: the loading screen goes up, the picture is requested, and
 * the request's callback swaps the loading screen for the popup. The counters manager and the
 * picture component are looked up on each call, and either may be absent.
 */
#include "meta/shop/shop_utils.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/pictures/picture_download_app_component.h"
#include "forms/screens/ui_helper_utils.h"
#include "meta/counters/counter_entry.h"
#include "meta/counters/counters_manager.h"
#include "meta/shop/shop_records.h"

namespace mv8k::meta::ShopUtils {

bool IsProductAvailable(const ShopProductDataItemBase& product) {
    return !HasActiveCooldown(product);
}

bool HasActiveCooldown(const ShopProductDataItemBase& product) {
    const auto& counter = product.cooldownCounter;
    if (!counter) return false;
    auto counters = app::AppComponentRegistry::Get<CountersManager>();
    // A missing manager ends like a missing entry, with no cooldown. With a needed value of 5, a
    // count of 3 is a cooldown and a count of 5 is not.
    auto entry = counters ? counters->GetCounterEntry(counter->counterId) : nullptr;
    return entry && entry->GetCurrentValue() < counter->value;
}

void OpenSpecialOffer(const std::shared_ptr<RemoteOfferDescriptionData>& description) {
    if (!description) return;
    forms::UIHelperUtils::ShowLoadingScreen();
    // The success flag is ignored, so a failed picture still leads to the popup. Without a
    // downloader the callback runs inside this call.
    PreloadOfferImage(description->imageUrl, [description](bool) {
        forms::UIHelperUtils::HideLoadingScreen();
        auto screen = UIMapUtils::Screen(&ShopUIMap::_remoteOfferScreenReference);
        auto args = std::make_shared<forms::GUIFormArgArray>();
        args->Add("item", engine::Value(description));
        // The lambda holds its own copy of the screen reference, because it runs after this
        // function has returned.
        args->Add("callback", std::function<void()>([screen] { forms::GUIFormManagerUtils::SimpleClose(screen); }));
        forms::GUIFormManagerUtils::SimpleOpen(screen, false, args);
    });
}

void PreloadOfferImage(const std::string& imageUrl, std::function<void(bool)> callback) {
    auto downloader = GetDownloader();
    if (!downloader) {
        if (callback) callback(false);
        return;
    }
    downloader->RequestTexture(imageUrl, [callback = std::move(callback)](const forms::PictureDownloadResult& result) {
        if (callback) callback(result.success);
    });
}

std::shared_ptr<forms::PictureDownloader> GetDownloader() {
    auto component = app::AppComponentRegistry::Get<forms::PictureDownloadAppComponent>();
    return component ? component->downloader() : nullptr;
}

}  // namespace mv8k::meta::ShopUtils
