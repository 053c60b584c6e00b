/*
 * Holds the data of riders' suits and costumes that the characters manager, its API and the models
 * share. The suit and the selection are data items, which the two serializers fill from the
 * server's JSON. Costumes and random costume products are plain data without a serializer here.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/data/buckets/data_item.h"
#include "server/data/buckets/entry_base.h"
#include "server/data/commands/data_command.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"
#include "vehicles/data/character_data.h"

namespace mv8k::meta {

// "Character": a rider suit of the player's list.
class CharacterSuitDataItem : public server::DataItem {
public:
    bool isUnlocked = false;
    // A suit without this is left out of the manager's list on reload.
    std::shared_ptr<vehicles::CharacterSuitInfo> suitInfo;
    // Made from the item's "buy" command; unlockPrice is then taken out of this command.
    std::shared_ptr<server::DataCommand> unlockCommand;
    std::shared_ptr<server::IPriceData> unlockPrice;
    std::shared_ptr<vehicles::CharacterData> characterData;  // built on each reload
};

// "CharacterFeature": the selected suit.
class CharactersFeatureDataItem : public server::DataItem {
public:
    // The id of a suit's data item, not the name of its suitInfo; reload compares it with the
    // items' ids.
    std::string equippedCharacter;
};

class CharacterCostumeData : public server::IData {
public:
    std::vector<std::shared_ptr<vehicles::CharacterPartData>> parts;
};

class CharacterCostumeEntry : public server::EntryBase {
public:
    std::shared_ptr<CharacterCostumeData> costumeData;
    bool isUnlocked = false;
};

// A product that grants a random costume for its price.
class RandomCostumeProductData : public server::IData {
public:
    std::string id;
    std::shared_ptr<server::IPriceData> price;
};

struct RandomCostumePurchaseResult {
    // When this is null the manager treats the purchase as having brought nothing, even if the
    // response reports success.
    std::shared_ptr<vehicles::CharacterData> newCharacter;
};

class CharacterSuitDataItemSerializer final : public server::ITypedDataItemSerializer<CharacterSuitDataItem> {
public:
    void Deserialize(CharacterSuitDataItem& item, const server::DataItemSerializationContext& context) override;
};
class CharactersFeatureDataItemSerializer final : public server::ITypedDataItemSerializer<CharactersFeatureDataItem> {
public:
    void Deserialize(CharactersFeatureDataItem& item, const server::DataItemSerializationContext& context) override;
};

}  // namespace mv8k::meta
