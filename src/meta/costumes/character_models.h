/*
 * Declares the models through which the UI reads suits, costumes, products and the two managers. A
 * model has no fields of its own: it asks GetItem for the bound item by type and reads from that,
 * so it shows the item's present state. Actions end up in a manager, which is either the bound
 * item or, for a suit, looked up separately.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/costumes/characters_manager.h"

namespace mv8k::meta {

// Has to be bound to the CharactersManager itself; bound to a suit, it would find no manager.
class CharactersManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<CharactersManager> manager() const { return GetItem<CharactersManager>(); }
    std::shared_ptr<vehicles::CharacterData> characterData() const;
    std::vector<std::shared_ptr<CharacterSuitDataItem>> characters() const;
    std::shared_ptr<CharacterSuitDataItem> currentCharacter() const;
    std::vector<std::shared_ptr<CharacterCostumeEntry>> costumes() const;
    // Singular in name, yet it returns the manager's whole list of products.
    std::vector<std::shared_ptr<RandomCostumeProductData>> randomCostumeProduct() const;
    void PurchaseRandomCostume(std::shared_ptr<RandomCostumeProductData> product);
    void EquipCharacter(std::shared_ptr<CharacterSuitDataItem> suit);
    static void Describe(engine::TypeBuilder<CharactersManagerModel>& type);
};

// Bound to one suit of the list. Reading needs the suit alone, while buying also needs the
// manager.
class CharacterSuitDataItemModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<CharacterSuitDataItem> suitDataItem() const { return GetItem<CharacterSuitDataItem>(); }
    std::shared_ptr<vehicles::CharacterSuitInfo> suitInfo() const;
    // The suit's localised name ("<suit>@Title"), else its record name; suits are rider assets, not records.
    std::string title() const;
    std::shared_ptr<vehicles::CharacterData> characterData() const;
    bool isUnlocked() const;
    std::shared_ptr<server::IPriceData> unlockPrice() const;
    void PurchaseUnlock();
    static void Describe(engine::TypeBuilder<CharacterSuitDataItemModel>& type);
};

// Bound to one costume entry and used for reading only.
class CharacterCostumeEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<CharacterCostumeEntry> entry() const { return GetItem<CharacterCostumeEntry>(); }
    bool isUnlocked() const;
    static void Describe(engine::TypeBuilder<CharacterCostumeEntryModel>& type);
};

// Built on the plain item model, unlike the other models here, which use the changeable one.
class RandomCostumeProductEntryModel : public binding::ItemModel {
public:
    std::shared_ptr<RandomCostumeProductData> productEntry() const { return GetItem<RandomCostumeProductData>(); }
    std::shared_ptr<server::IPriceData> price() const;
    static void Describe(engine::TypeBuilder<RandomCostumeProductEntryModel>& type);
};

// Offers the actions directly, while the character and its angle are read through manager().
class CharacterOverviewManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<CharacterOverviewManager> manager() const { return GetItem<CharacterOverviewManager>(); }
    void SetCharacter(std::shared_ptr<vehicles::CharacterData> data);
    void ClearCharacter();
    // The delta is added to the present angle; it does not set the angle.
    void RotateCharacter(float delta);
    static void Describe(engine::TypeBuilder<CharacterOverviewManagerModel>& type);
};

}  // namespace mv8k::meta
