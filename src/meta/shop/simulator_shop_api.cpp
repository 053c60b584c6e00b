/*
 * Stands in for the shop's server with replies picked by hand. A reload offers three outcomes, and
 * the one that fills the shop hands a fixed set of products to the manager and then has it
 * refresh. A purchase goes nowhere: it logs a warning and reports failure. The products are built
 * from the currency and category records of the database, so those must be loaded first.
 */
#include "meta/shop/simulator_shop_api.h"

#include "app/db/db_list.h"
#include "engine/core/log.h"
#include "engine/core/text/text_format.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/core/simulator_replies.h"
#include "meta/currencies/currency_records.h"
#include "meta/shop/shop_records.h"
#include "server/simulator/simulator_request_builder.h"

namespace mv8k::meta {
namespace {

using Response = server::ResponseData<bool>;
constexpr int32_t softPackCount = 6;
constexpr int32_t softPackAmount = 50000;  // times the pack's number

// Each pack gets a consume command of its own, while the category, currency and price objects are
// shared with whoever else holds them.
std::shared_ptr<CurrencyShopProductDataItem> Pack(std::string id, std::shared_ptr<ShopCategoryInfo> category,
                                                  std::shared_ptr<server::ICurrencyInfo> currency, int32_t amount,
                                                  std::string title, std::shared_ptr<server::IPriceData> price) {
    auto pack = std::make_shared<CurrencyShopProductDataItem>();
    pack->SetId(std::move(id));
    pack->categoryInfo = std::move(category);
    pack->currencyInfo = std::move(currency);
    pack->amount = amount;
    pack->title = std::move(title);
    pack->price = std::move(price);
    pack->consumeCommand = std::make_shared<server::DataCommand>();
    pack->consumeCommand->commandName = "consume";
    return pack;
}

}  // namespace

std::vector<std::shared_ptr<ShopProductDataItemBase>> SimulatorShopApi::CreateStandardItems() {
    // Both maps are dereferenced below without a check, so the database must contain them before
    // this is called.
    auto currencies = app::DBList::GetItem<CurrencyMap>();
    auto categories = app::DBList::GetItem<ShopCategoryMap>();
    auto adPrice = std::make_shared<server::AdsPriceData>();
    adPrice->placementId = "shop_energy";
    std::vector<std::shared_ptr<ShopProductDataItemBase>> items{
        Pack("energy_ads", categories->energyCurrencyCategoryInfo(), currencies->energyCurrencyInfo(), 1, "one life",
             adPrice)};
    // Counting starts at 1 because the number also multiplies the amount; a pack 0 would hold no
    // coins.
    for (int32_t number = 1; number <= softPackCount; ++number) {
        // For number 3 this gives the id "coins_3", 3 * 50000 = 150000 coins and the title "Coins
        // pack #3".
        auto pack = Pack(engine::text::Format("coins_{0}", number), categories->softCurrencyCategoryInfo(),
                         currencies->softCurrencyInfo(), softPackAmount * number,
                         engine::text::Format("Coins pack #{0}", number), server::FreePriceData::instance());
        // D3 pads the number to three digits, so pack 3 looks up "ShopSoftCurrency003".
        pack->itemInfo = app::DBList::GetItem<app::IDBItem>(engine::text::Format("ShopSoftCurrency{0:D3}", number));
        items.push_back(std::move(pack));
    }
    return items;
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorShopApi::Reload(const server::DataObserverInput&,
                                                                      ShopManager& manager) {
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    // "Error" is a response that arrives but carries false, not a failed request. "Empty" reports
    // success without calling the manager. The last reply holds the manager by reference, so the
    // manager must outlive the request.
    request->SetMessage("Reload shop")
        .AddResult("Error", [] { return Response::Succeed(false); })
        .AddResult("Empty", [] { return Response::Succeed(true); })
        .AddResult("Fill with standard items", [&manager] {
            // The products go in first, so that the refresh and the change notice that follow work
            // on the new set.
            manager.SetProducts(CreateStandardItems());
            manager.Refresh();
            manager.MarkCategoriesAsChanged();
            return Response::Succeed(true);
        });
    return SimulatorReplies::BoolJob(request);
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorShopApi::Purchase(const std::string& productId,
                                                                        const server::TransactionContext&) {
    // The id is captured by value, as the job may run after the caller's string is gone.
    return foundation::AsyncJobUtils::JobFromAction<bool>([productId] {
        engine::Log::Warning("Shop purchases are not simulated: {0}", productId);
        return false;
    });
}

}  // namespace mv8k::meta
