/*
 * Gives the UI its view of the character managers and their items. The models read the bound item
 * afresh on each call, through ModelRead::Get and a small accessor, and pass actions on to a
 * manager if there is one. The rules for buying and equipping stay in the managers. The Describe
 * functions at the end publish the members under string names.
 */
#include "meta/costumes/character_models.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_text.h"
#include "engine/core/type_builder.h"
#include "meta/vehicles/model_read.h"

namespace mv8k::meta {
using ModelRead::Get;

// The manager derives this from the current suit on each read, so it follows a change of suit
// without an update here.
std::shared_ptr<vehicles::CharacterData> CharactersManagerModel::characterData() const {
    return Get(GetItem<CharactersManager>(), [](const CharactersManager& m) { return m.characterData(); });
}
// The manager hands out a reference, but this returns a copy of the list. A later reload therefore
// does not change a list already fetched, though the suits in it are shared.
std::vector<std::shared_ptr<CharacterSuitDataItem>> CharactersManagerModel::characters() const {
    return Get(GetItem<CharactersManager>(), [](const CharactersManager& m) { return m.characters(); });
}
// Gives a suit even when none is equipped, because the manager then falls back to the first in its
// list.
std::shared_ptr<CharacterSuitDataItem> CharactersManagerModel::currentCharacter() const {
    return Get(GetItem<CharactersManager>(), [](const CharactersManager& m) { return m.currentCharacter(); });
}
std::vector<std::shared_ptr<CharacterCostumeEntry>> CharactersManagerModel::costumes() const {
    return Get(GetItem<CharactersManager>(), [](const CharactersManager& m) { return m.costumes(); });
}
std::vector<std::shared_ptr<RandomCostumeProductData>> CharactersManagerModel::randomCostumeProduct() const {
    return Get(GetItem<CharactersManager>(), [](const CharactersManager& m) { return m.randomCostumeProducts(); });
}
// The manager ignores a null product, so only the manager itself is checked here.
void CharactersManagerModel::PurchaseRandomCostume(std::shared_ptr<RandomCostumeProductData> product) {
    if (auto manager = GetItem<CharactersManager>()) manager->PurchaseRandomCostume(product);
}
// The manager ignores a null, locked or already equipped suit, so callers need not test for these
// first.
void CharactersManagerModel::EquipCharacter(std::shared_ptr<CharacterSuitDataItem> suit) {
    if (auto manager = GetItem<CharactersManager>()) manager->EquipCharacter(suit);
}

std::shared_ptr<vehicles::CharacterSuitInfo> CharacterSuitDataItemModel::suitInfo() const {
    return Get(GetItem<CharacterSuitDataItem>(), [](const CharacterSuitDataItem& s) { return s.suitInfo; });
}
// Set by the reload from the bucket and not by the serializer, so a suit that has only been
// deserialized has no character data yet.
std::shared_ptr<vehicles::CharacterData> CharacterSuitDataItemModel::characterData() const {
    return Get(GetItem<CharacterSuitDataItem>(), [](const CharacterSuitDataItem& s) { return s.characterData; });
}
// For a suit named "racer" the text key is "racer@Title". If GetText reports no such text, "racer"
// itself is returned; without a suitInfo the title is empty.
std::string CharacterSuitDataItemModel::title() const {
    const auto suit = suitInfo();
    if (!suit) return {};
    std::string text;
    return app::DBText::GetText(suit->name + "@Title", text) ? text : suit->name;
}
// The flag as the server's data last gave it. PurchaseUnlock does not set it, so it stays false
// until the item is filled anew.
bool CharacterSuitDataItemModel::isUnlocked() const {
    return Get(GetItem<CharacterSuitDataItem>(), [](const CharacterSuitDataItem& s) { return s.isUnlocked; });
}
std::shared_ptr<server::IPriceData> CharacterSuitDataItemModel::unlockPrice() const {
    return Get(GetItem<CharacterSuitDataItem>(), [](const CharacterSuitDataItem& s) { return s.unlockPrice; });
}
// The bound item is the suit, so the manager has to come from the component registry. The manager
// ignores a null suit, asks for the price and sends the request only after payment.
void CharacterSuitDataItemModel::PurchaseUnlock() {
    if (auto manager = app::AppComponentRegistry::Get<CharactersManager>())
        manager->PurchaseCharacter(GetItem<CharacterSuitDataItem>());
}

bool CharacterCostumeEntryModel::isUnlocked() const {
    return Get(GetItem<CharacterCostumeEntry>(), [](const CharacterCostumeEntry& e) { return e.isUnlocked; });
}

std::shared_ptr<server::IPriceData> RandomCostumeProductEntryModel::price() const {
    return Get(productEntry(), [](const RandomCostumeProductData& p) { return p.price; });
}

// A null character also empties the overview, but unlike ClearCharacter it leaves the turn angle
// as it is.
void CharacterOverviewManagerModel::SetCharacter(std::shared_ptr<vehicles::CharacterData> data) {
    if (auto manager = GetItem<CharacterOverviewManager>()) manager->SetCharacter(std::move(data));
}
void CharacterOverviewManagerModel::ClearCharacter() {
    if (auto manager = GetItem<CharacterOverviewManager>()) manager->ClearCharacter();
}
void CharacterOverviewManagerModel::RotateCharacter(float delta) {
    if (auto manager = GetItem<CharacterOverviewManager>()) manager->RotateCharacter(delta);
}

// The strings are the names under which the members are published, so changing one breaks whatever
// refers to the member by that name.
void CharactersManagerModel::Describe(engine::TypeBuilder<CharactersManagerModel>& type) {
    using M = CharactersManagerModel;
    type.Base<binding::ItemModel>()
        .Property("manager", &M::manager)
        .Property("characterData", &M::characterData)
        .Property("characters", &M::characters)
        .Property("currentCharacter", &M::currentCharacter)
        .Property("costumes", &M::costumes)
        .Property("randomCostumeProduct", &M::randomCostumeProduct)
        .Method("PurchaseRandomCostume", &M::PurchaseRandomCostume)
        .Method("EquipCharacter", &M::EquipCharacter);
}

// PurchaseUnlock is published without a parameter, since the suit to buy is the model's own item.
void CharacterSuitDataItemModel::Describe(engine::TypeBuilder<CharacterSuitDataItemModel>& type) {
    using M = CharacterSuitDataItemModel;
    type.Base<binding::ItemModel>()
        .Property("suitDataItem", &M::suitDataItem)
        .Property("suitInfo", &M::suitInfo)
        .Property("title", &M::title)
        .Property("characterData", &M::characterData)
        .Property("isUnlocked", &M::isUnlocked)
        .Property("unlockPrice", &M::unlockPrice)
        .Method("PurchaseUnlock", &M::PurchaseUnlock);
}

void CharacterCostumeEntryModel::Describe(engine::TypeBuilder<CharacterCostumeEntryModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("entry", &CharacterCostumeEntryModel::entry)
        .Property("isUnlocked", &CharacterCostumeEntryModel::isUnlocked);
}

// Publishes no purchase method: a product is bought through CharactersManagerModel, which takes it
// as a parameter.
void RandomCostumeProductEntryModel::Describe(engine::TypeBuilder<RandomCostumeProductEntryModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("productEntry", &RandomCostumeProductEntryModel::productEntry)
        .Property("price", &RandomCostumeProductEntryModel::price);
}

void CharacterOverviewManagerModel::Describe(engine::TypeBuilder<CharacterOverviewManagerModel>& type) {
    using M = CharacterOverviewManagerModel;
    type.Base<binding::ItemModel>()
        .Property("manager", &M::manager)
        .Method("SetCharacter", &M::SetCharacter)
        .Method("ClearCharacter", &M::ClearCharacter)
        .Method("RotateCharacter", &M::RotateCharacter);
}

}  // namespace mv8k::meta
