/*
 * Carries the player's suits from the server's data into the manager, and carries equipping and
 * buying back to the server. ReloadFromBucket builds the list of suits first and then picks the
 * equipped one out of it. Buying asks for payment and sends its request only once that is granted,
 * whereas equipping changes the local state first and sends the request afterwards. The overview
 * manager at the end shares no state with the rest.
 */
#include "meta/costumes/characters_manager.h"

#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"
#include "foundation/json/json_values_utils.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/prices/price_utils.h"
#include "meta/vehicles/request_jobs.h"
#include "meta/vehicles/vehicle_record_lookup.h"
#include "server/data/commands/data_command_utils.h"
#include "server/requests/modern_request_builder.h"
#include "vehicles/riders/character_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;
using RequestJobs::StartAndDispose;

void CharacterSuitDataItemSerializer::Deserialize(CharacterSuitDataItem& item,
                                                  const server::DataItemSerializationContext& context) {
    // The server sends a number: 0 means locked, 1 or more means unlocked.
    item.isUnlocked = Json::GetInt32(context.json, "unlocked") > 0;
    item.suitInfo = VehicleRecordLookup::FindRider<vehicles::CharacterSuitInfo>(Json::GetString(context.json, "info"));
    item.unlockCommand = server::DataCommandUtils::CreateDataCommandFromJson(nullptr, context, "buy");
    // The price is searched for in the command made just above, so this has to come after it.
    item.unlockPrice = PriceUtils::FindPriceInCommand(item.unlockCommand.get(), true);
}

void CharactersFeatureDataItemSerializer::Deserialize(CharactersFeatureDataItem& item,
                                                      const server::DataItemSerializationContext& context) {
    item.equippedCharacter = Json::GetString(context.json, "selected");
}

void ServerCharactersApi::ReloadFromBucket(CharactersManager& manager) {
    auto bucket = AppDataBucketMap::metaBucket();
    // Without a bucket the manager keeps the suits and the equipped id it had.
    if (!bucket) return;
    std::vector<std::shared_ptr<CharacterSuitDataItem>> suits;
    for (const auto& item : bucket->GetItems()) {
        // The bucket hands out items by their base type; the cast gives null for those that are
        // not suits.
        auto suit = std::dynamic_pointer_cast<CharacterSuitDataItem>(item);
        if (!suit || !suit->suitInfo) continue;  // a suit the game does not know
        // New character data is made on each reload, so a holder of the earlier data keeps it
        // unchanged.
        auto data = std::make_shared<vehicles::CharacterData>();
        data->info = suit->suitInfo->characterInfo;
        data->suitInfo = suit->suitInfo;
        // Both infos are already set when the default style is checked, as the check gets only
        // this data to work with.
        vehicles::CharacterUtils::CheckDefaultStyle(*data);
        suit->characterData = std::move(data);
        suits.push_back(std::move(suit));
    }
    // Passes a copy of the list, because the search for the equipped suit below still needs it.
    // The suits themselves are shared.
    manager.SetCharacters(suits);
    // The server's selection counts only if a listed suit has that id. Otherwise the earlier id
    // stays, and currentCharacter falls back to the first suit if that id is not listed either.
    if (auto feature = bucket->GetSingletonItem<CharactersFeatureDataItem>())
        for (const auto& suit : suits)
            if (suit->id() == feature->equippedCharacter) manager.SetEquippedCharacter(suit->id());
}

std::shared_ptr<foundation::IAsyncJob<server::ResponseData<RandomCostumePurchaseResult>>>
ServerCharactersApi::PurchaseRandomCostume(const std::string&) {
    using Result = server::ResponseData<RandomCostumePurchaseResult>;
    // The refusal arrives as the result of a job, so a caller handles it like any other failed
    // response.
    return foundation::AsyncJobUtils::JobFromAction<Result>(
        [] { return Result::Failed("Random costumes are not sold on this server"); });
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerCharactersApi::PurchaseCharacter(const std::string& characterId) {
    // The id is that of the suit's data item, and "buy" is the same command from which the unlock
    // price was read.
    return RequestJobs::Command(characterId, "buy", "BuyCharacter");
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerCharactersApi::EquipCharacter(const std::string& characterId) {
    return RequestJobs::Command(characterId, "select", "EquipCharacter");
}

void CharactersManager::OnConstruct() {
    // Purchases and equipping use these two without a null check, so both components must be on
    // the node before either is called.
    _charactersApi = node()->GetComponent<ICharactersApi>();
    _priceController = node()->GetComponent<PriceSpendManager>();
}

void CharactersManager::OnDeconstruct() {
    _charactersApi = nullptr;
    _priceController = nullptr;
}

std::shared_ptr<CharacterSuitDataItem> CharactersManager::currentCharacter() const {
    // The suit is searched for by id on each call, so the answer stays right when a reload
    // replaces the items. With suits "a" and "b", the id "b" gives the second, and an unknown id
    // gives "a".
    for (const auto& suit : _characters)
        if (suit->id() == _equippedCharacterId) return suit;
    return _characters.empty() ? nullptr : _characters.front();
}

std::shared_ptr<vehicles::CharacterData> CharactersManager::characterData() const {
    auto current = currentCharacter();
    return current ? current->characterData : nullptr;
}

void CharactersManager::PurchaseCharacter(const std::shared_ptr<CharacterSuitDataItem>& suit) {
    if (!suit) return;
    engine::Log::Info("Purchase {0}", suit->id());
    // The callback keeps a copy of the id and not the suit, so a reload during the payment does no
    // harm to the request.
    PriceUtils::Purchase(*_priceController, suit->unlockPrice, Guard([this, id = suit->id()](bool paid) {
        if (paid) StartAndDispose(_charactersApi->PurchaseCharacter(id), nullptr);
    }));
}

void CharactersManager::EquipCharacter(const std::shared_ptr<CharacterSuitDataItem>& suit) {
    // Equipping the same suit again stops here, so it neither signals a change nor sends another
    // request.
    if (!suit || suit->id() == _equippedCharacterId || !suit->isUnlocked) return;
    engine::Log::Info("Equip character: {0}", suit->id());
    // Set before the change is signalled, so whoever then reads currentCharacter gets the new
    // suit.
    _equippedCharacterId = suit->id();
    MarkAsChanged();
    // This callback needs only the id and not the manager, so it goes without the Guard that the
    // purchase callbacks have.
    StartAndDispose(_charactersApi->EquipCharacter(suit->id()), [id = suit->id()](bool result) {
        engine::Log::Info("Character {0} equip request result: {1}", id, result);
    });
}

void CharactersManager::PurchaseRandomCostume(const std::shared_ptr<RandomCostumeProductData>& product) {
    if (!product) return;
    engine::Log::Info("Purchase {0}", product->id);
    PriceUtils::Purchase(*_priceController, product->price, Guard([this, id = product->id](bool paid) {
        if (!paid) return;
        auto job = _charactersApi->PurchaseRandomCostume(id);
        // The handler holds the job until it completed; the dispose drops that hold.
        foundation::AsyncJobUtils::Start(
            job, Guard([this, job] {
                // The result is copied before the job is disposed, because it is still read
                // afterwards.
                const auto result = job->result();
                job->Dispose();
                // Success alone is not enough, since the log line below dereferences the new
                // character.
                if (!result.success || !result.data.newCharacter) return;
                engine::Log::Info("Got new character: {0}",
                                  vehicles::CharacterUtils::PrintCharacterData(*result.data.newCharacter));
                MarkAsChanged();
            }));
    }));
}

// Drops what a reload sets, the suits and the equipped id; costumes and products stay. Until the
// next reload currentCharacter returns null.
void CharactersManager::Clear() {
    _equippedCharacterId.clear();
    _characters.clear();
}

std::shared_ptr<foundation::IAsyncJob<bool>> CharactersManager::Reload(const server::DataObserverInput& input) {
    return _charactersApi->Reload(input, *this);
}

void CharactersManager::Describe(engine::TypeBuilder<CharactersManager>& type) {
    type.Base<app::AppComponent>();
}

// The angle is left alone, so the next character appears turned as the last one was.
void CharacterOverviewManager::SetCharacter(std::shared_ptr<vehicles::CharacterData> data) {
    _characterData = std::move(data);
    MarkAsChanged();
}

void CharacterOverviewManager::ClearCharacter() {
    _characterData = nullptr;
    MarkAsChanged();
    // Comes last, so listeners to the rotation find the character already gone. The event is
    // raised even if the angle was 0 before.
    SetRotation(0);
}

void CharacterOverviewManager::SetRotation(float angle) {
    // Stored before the event, so a listener that reads characterRotation sees the value it was
    // passed.
    _characterRotation = angle;
    rotationChanged(angle);
}

void CharacterOverviewManager::Describe(engine::TypeBuilder<CharacterOverviewManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
