/*
 * Declares the manager of the player's suits, the API it works through, and a separate manager for
 * the rider in the menu's overview. The suits manager holds the state and asks for payment; the
 * API sends the requests and, on reload, fills the manager through its setters. Both sides know
 * each other: the manager holds the API by its interface, and the API receives the manager as a
 * parameter.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "engine/core/event.h"
#include "meta/core/game_api.h"
#include "meta/costumes/character_items.h"
#include "meta/prices/price_managers.h"
#include "server/data/buckets/data_observer.h"
#include "server/requests/response_data.h"

namespace mv8k::meta {

// Needed ahead of its definition, because the API's interface takes the manager as a template
// argument.
class CharactersManager;

// The manager knows only this interface and finds it on its node, so another implementation can
// take the server's place.
class ICharactersApi : public IGameApi, public server::IDataObserverTranslator<CharactersManager> {
public:
    // Answers with a whole response, since the caller needs the new character besides the success
    // flag.
    virtual std::shared_ptr<foundation::IAsyncJob<server::ResponseData<RandomCostumePurchaseResult>>>
    PurchaseRandomCostume(const std::string& productId) = 0;
    // Sends the request and does not deal with the price; the manager calls it only after the
    // payment has succeeded.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> PurchaseCharacter(const std::string& characterId) = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> EquipCharacter(const std::string& characterId) = 0;
};

// Suits from the bucket; the game server sells no random costumes, so that request fails.
class ServerCharactersApi : public server::ObserverServerApiBase<CharactersManager>, public ICharactersApi {
public:
    // This class adds no fields, so it has nothing of its own to clear.
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        CharactersManager& manager) override {
        // The base's name is needed here: an unqualified call would pick this same override and
        // recurse without end.
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(CharactersManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<RandomCostumePurchaseResult>>> PurchaseRandomCostume(
        const std::string& productId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> PurchaseCharacter(const std::string& characterId) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> EquipCharacter(const std::string& characterId) override;
};

// The player's rider suits and the current rider.
class CharactersManager : public app::AppComponent, public server::IDataObserver {
public:
    // A reference to the manager's own list, which the next reload replaces; copy it to keep it
    // longer.
    const std::vector<std::shared_ptr<CharacterSuitDataItem>>& characters() const { return _characters; }
    const std::vector<std::shared_ptr<CharacterCostumeEntry>>& costumes() const { return _costumes; }
    const std::vector<std::shared_ptr<RandomCostumeProductData>>& randomCostumeProducts() const {
        return _randomCostumeProducts;
    }
    // May be empty or name a suit that is not in the list, so use currentCharacter to find the
    // suit to show.
    const std::string& equippedCharacterId() const { return _equippedCharacterId; }
    // The equipped suit, else the first, else null.
    std::shared_ptr<CharacterSuitDataItem> currentCharacter() const;
    // Null when there are no suits or the current one has no data built yet.
    std::shared_ptr<vehicles::CharacterData> characterData() const;

    // The setters replace the stored value and do not call MarkAsChanged.
    void SetCharacters(std::vector<std::shared_ptr<CharacterSuitDataItem>> items) { _characters = std::move(items); }
    void SetCostumes(std::vector<std::shared_ptr<CharacterCostumeEntry>> entries) { _costumes = std::move(entries); }
    void SetRandomCostumeProducts(std::vector<std::shared_ptr<RandomCostumeProductData>> products) {
        _randomCostumeProducts = std::move(products);
    }
    // Does not check that a suit has this id or is unlocked, and sends no request. The player's
    // own choice goes through EquipCharacter.
    void SetEquippedCharacter(std::string id) { _equippedCharacterId = std::move(id); }

    // Asks for payment first and sends the request only if it was paid. The suit's isUnlocked is
    // not changed here.
    void PurchaseCharacter(const std::shared_ptr<CharacterSuitDataItem>& suit);
    // Locally at once; the request's result is only logged.
    void EquipCharacter(const std::shared_ptr<CharacterSuitDataItem>& suit);
    // Signals a change only when the response succeeded and brought a character.
    void PurchaseRandomCostume(const std::shared_ptr<RandomCostumeProductData>& product);

    void Clear() override;
    // Hands the input on to the API together with the manager itself, which the API then fills.
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<CharactersManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    // Set in OnConstruct and dropped in OnDeconstruct; reload, purchases and equipping are valid
    // only between the two.
    std::shared_ptr<ICharactersApi> _charactersApi;
    // Kept by its interface, although OnConstruct looks it up as a PriceSpendManager.
    std::shared_ptr<IAnyPriceSpendController> _priceController;
    // Changed at once by EquipCharacter, without waiting for the server, and set again on reload
    // from the server's selection.
    std::string _equippedCharacterId;
    std::vector<std::shared_ptr<CharacterSuitDataItem>> _characters;
    std::vector<std::shared_ptr<CharacterCostumeEntry>> _costumes;
    std::vector<std::shared_ptr<RandomCostumeProductData>> _randomCostumeProducts;
};

// The rider the menu's overview shows instead of the current one, and its turn angle (not clamped).
class CharacterOverviewManager : public app::AppComponent {
public:
    std::shared_ptr<vehicles::CharacterData> characterData() const { return _characterData; }
    float characterRotation() const { return _characterRotation; }

    // Signals through MarkAsChanged and does not raise rotationChanged, as the angle stays.
    void SetCharacter(std::shared_ptr<vehicles::CharacterData> data);
    void ClearCharacter();
    void SetRotation(float angle);
    // The angles add up without wrapping: 350 and a delta of 20 give 370, not 10.
    void RotateCharacter(float delta) { SetRotation(_characterRotation + delta); }

    // A turn is announced here alone and not through MarkAsChanged, so listeners can tell it from
    // a change of character.
    engine::Event<float> rotationChanged;

    static void Describe(engine::TypeBuilder<CharacterOverviewManager>& type);

private:
    // Null when no rider has been set for the overview.
    std::shared_ptr<vehicles::CharacterData> _characterData;
    float _characterRotation = 0;
};

}  // namespace mv8k::meta
