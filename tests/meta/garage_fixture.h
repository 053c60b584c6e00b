/*
 * Sets up the garage for tests: it gathers hand-made records together with the bikes read from
 * content/, then boots the vehicle, inventory, character and build features. A test either calls
 * BootGarage alone or first calls UseGarageRecords with records of its own. The flag dbReady links
 * the two, so that records already chosen are not replaced at boot.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/db/db_list.h"
#include "engine/assets/content_file.h"
#include "meta/build/build_manager.h"
#include "meta/costumes/costumes_feature.h"
#include "meta/inventory/inventory_feature.h"
#include "meta/vehicles/vehicle_items.h"
#include "meta/vehicles/vehicles_feature.h"
#include "meta_fixture.h"
#include "vehicles/register_types.h"

namespace mv8k::meta {

// The meta package with the garage's features, the bike and rider records of content/ and the garage's
// database records, against the stand-in server.
class GarageFixture : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        vehicles::RegisterTypes();
        engine::ContentFiles::SetRoot("content");
    }

    // The caller's records are added to the standard ones, after the bikes.
    void UseGarageRecords(std::vector<std::shared_ptr<app::IDBItem>> records = {}) {
        auto map = Record<CurrencyMap>("CurrencyMap");
        map->_softCurrencyReference = app::DBItemReference("Coins");
        map->_hardCurrencyReference = app::DBItemReference("Gems");
        map->_scrapCurrencyReference = app::DBItemReference("Scrap");
        std::vector<std::shared_ptr<app::IDBItem>> all = {map,
                                                          Rarity("Common", 0),
                                                          Rarity("Rare", 1),
                                                          Rarity("Epic", 2),
                                                          Record<VehicleLogoInfo>("Torque"),
                                                          Record<VehicleLogoInfo>("Summit")};
        // Must come before UseRecords, because reading the content bikes resets DBList.
        const auto bikes = ContentBikeRecords();
        all.insert(all.end(), bikes.begin(), bikes.end());
        all.insert(all.end(), records.begin(), records.end());
        UseRecords(all);
        dbReady = true;
    }

    // The bike records of the game's own database (content/db/vehicles/), read through the real loader.
    static std::vector<std::shared_ptr<app::IDBItem>> ContentBikeRecords() {
        app::DBList::Reset();
        std::vector<std::shared_ptr<app::IDBItem>> bikes;
        for (const auto& record : app::DBList::GetItems<app::IDBItem>()) {
            // The guid of a content record is its path, so the prefix picks out the bikes and what
            // belongs to them. Records without a guid are skipped.
            const std::string* guid = app::DBList::GetItemGuid(record.get());
            if (guid && guid->starts_with("db/vehicles/")) bikes.push_back(record);
        }
        return bikes;
    }

    void BootGarage() {
        // The standard set is used only if the test has not chosen its records yet.
        if (!dbReady) UseGarageRecords();
        BootFeatures({std::make_shared<VehiclesFeature>(), std::make_shared<VehiclesInventoryFeature>(),
                      std::make_shared<CharactersFeature>(), std::make_shared<BuildFeature>()});
    }

    // The index ranks the rarities, here from Common at 0 to Epic at 2.
    static std::shared_ptr<RarityInfo> Rarity(const std::string& name, int32_t index) {
        auto record = Record<RarityInfo>(name);
        record->index = index;
        return record;
    }
};

}  // namespace mv8k::meta
