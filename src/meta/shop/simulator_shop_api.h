#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/shop/shop_manager.h"
#include "server/simulator/simulator_api_base.h"

namespace mv8k::meta {

// Answers the shop's reload from the request-simulation panel; in place of the server's API, never by default.
class SimulatorShopApi : public server::SimulatorApiBase, public IShopApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        ShopManager& manager) override;
    // Purchases are not simulated: the job yields false.
    std::shared_ptr<foundation::IAsyncJob<bool>> Purchase(const std::string& productId,
                                                          const server::TransactionContext& context) override;

    // One ad-priced energy pack, then six free soft-currency packs.
    static std::vector<std::shared_ptr<ShopProductDataItemBase>> CreateStandardItems();
};

}  // namespace mv8k::meta
