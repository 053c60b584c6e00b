#pragma once

#include <memory>
#include <string>

#include "meta/costumes/characters_manager.h"
#include "server/simulator/simulator_api_base.h"

namespace mv8k::meta {

// Answers the rider suits' requests from the request-simulation panel.
class SimulatorCharactersApi : public server::SimulatorApiBase, public ICharactersApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        CharactersManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<RandomCostumePurchaseResult>>> PurchaseRandomCostume(
        const std::string& productId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> PurchaseCharacter(const std::string& characterId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> EquipCharacter(const std::string& characterId) override;

    // Suits, costumes and products, each suit and costume unlocked with the chance (0 to 1).
    static void Fill(CharactersManager& manager, float unlockChance);
};

}  // namespace mv8k::meta
