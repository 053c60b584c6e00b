/*
 * Builds simulated answers for the costume requests. Reload fills the manager through Fill,
 * PurchaseCharacter changes the suits that the manager already holds, and the random purchase and
 * the equip request pass no change to it. The state lives in CharactersManager alone, so a suit
 * bought here is rolled again by the next Reload that calls Fill.
 */
#include "meta/costumes/simulator_characters_api.h"

#include "app/db/db_list.h"
#include "app/features/app_node.h"
#include "engine/core/text/text_format.h"
#include "foundation/utils/random_utils.h"
#include "meta/core/simulator_replies.h"
#include "server/simulator/simulator_request_builder.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_assets.h"

namespace mv8k::meta {
namespace {

using Response = server::ResponseData<bool>;
constexpr int32_t costumeCount = 7;

// A chance of 1 or more skips the draw, which makes "Unlock all" certain.
bool Unlocked(float chance) {
    return chance >= 1 || foundation::RandomUtils::IsChance(chance);
}

}  // namespace

void SimulatorCharactersApi::Fill(CharactersManager& manager, float unlockChance) {
    auto ads = std::make_shared<RandomCostumeProductData>();
    ads->id = "random_costume_ads";
    ads->price = std::make_shared<server::AdsPriceData>();
    auto coins = std::make_shared<RandomCostumeProductData>();
    coins->id = "random_costume_coins";
    coins->price = SimulatorReplies::SoftPrice(1000);
    manager.SetRandomCostumeProducts({ads, coins});
    std::vector<std::shared_ptr<CharacterSuitDataItem>> suits;
    const auto infos = vehicles::RiderAssets::GetItems<vehicles::CharacterSuitInfo>();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        auto suit = std::make_shared<CharacterSuitDataItem>();
        // Ids count from 1 while the index counts from 0: index 0 becomes "character_1".
        // PurchaseCharacter compares against these ids.
        suit->SetId(engine::text::Format("character_{0}", static_cast<int32_t>(i) + 1));
        suit->suitInfo = infos[i];
        suit->isUnlocked = Unlocked(unlockChance);
        suit->characterData = vehicles::CharacterUtils::CreateDefaultCharacterData(infos[i]);
        // The price grows with the position: 0 for the first suit, 1000 for the second, 2000 for
        // the third.
        suit->unlockPrice = SimulatorReplies::SoftPrice(static_cast<int32_t>(i) * 1000);
        suits.push_back(std::move(suit));
    }
    std::vector<std::shared_ptr<CharacterCostumeEntry>> costumes;
    for (int32_t i = 0; i < costumeCount; ++i) {
        auto costume = std::make_shared<CharacterCostumeEntry>();
        costume->costumeData = std::make_shared<CharacterCostumeData>();
        costume->isUnlocked = Unlocked(unlockChance);
        costumes.push_back(std::move(costume));
    }
    manager.SetCharacters(std::move(suits));
    manager.SetCostumes(std::move(costumes));
    // Marked last, after products, suits and costumes are all in place, so whoever reacts to this
    // change reads the complete set.
    manager.MarkAsChanged();
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorCharactersApi::Reload(const server::DataObserverInput&,
                                                                            CharactersManager& manager) {
    auto request = server::SimulatorUtils::CreateRequest<bool>();
    // "Error" is a response that succeeds with the value false, and "Empty" reports true without
    // touching the manager, so its earlier content stays.
    request->SetMessage("Reload characters")
        .AddResult("Error", [] { return Response::Succeed(false); })
        .AddResult("Empty", [] { return Response::Succeed(true); })
        .AddResult("Random",
                   [&manager] {
                       // The manager is captured by reference and has to outlive the request.
                       Fill(manager, 0.5f);
                       return Response::Succeed(true);
                   })
        .AddResult("Unlock all", [&manager] {
            Fill(manager, 1);
            return Response::Succeed(true);
        });
    return SimulatorReplies::BoolJob(request);
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<RandomCostumePurchaseResult>>>
SimulatorCharactersApi::PurchaseRandomCostume(const std::string&) {
    using Result = server::ResponseData<RandomCostumePurchaseResult>;
    auto request = server::SimulatorUtils::CreateRequest<RandomCostumePurchaseResult>();
    request->SetMessage("Purchase random character costume").AddErrorResult("Error").AddResult("Success", [] {
        // The product id plays no part: a success carries a newly made random character, and
        // nothing is unlocked in the manager.
        return Result::Succeed(RandomCostumePurchaseResult{vehicles::CharacterUtils::CreateRandomCharacterData()});
    });
    return request->CreateJob();
}

// Buying a suit has no answer of its own in the panel's design; it unlocks the suit like the server does.
std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorCharactersApi::PurchaseCharacter(const std::string& characterId) {
    // The id is copied into the callback and the manager is looked up only when it runs, so
    // neither depends on the caller's arguments still being alive.
    return SimulatorReplies::FalseOrTrue("Purchase character", [self = node(), characterId] {
        auto manager = self ? self->GetComponent<CharactersManager>() : nullptr;
        if (!manager) return;
        for (const auto& suit : manager->characters())
            if (suit->id() == characterId) {
                suit->isUnlocked = true;
                suit->MarkAsChanged();
            }
        // Marked even when no suit has the id.
        manager->MarkAsChanged();
    });
}

std::shared_ptr<foundation::IAsyncJob<bool>> SimulatorCharactersApi::EquipCharacter(const std::string&) {
    return SimulatorReplies::FalseOrTrue("Equip character");
}

}  // namespace mv8k::meta
