/*
 * Runs the inventory against the fixture's server: a login builds slots, parts and stats, and
 * commands then change them. Equipping shows at once and is synced later, whereas upgrades,
 * recycling and fusion take effect when the reply arrives, so those tests pump before they look.
 * The recycle and fuse screens are activities over the same manager and must follow its changes.
 * Two plain tests at the end need no garage and cover the identity hashes and the marks for new
 * items.
 */
#include <algorithm>
#include <string>

#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "engine/os/preferences.h"
#include "garage_fixture.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/core/meta_hash.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/inventory/fuse_activity.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/recycle_activity.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "server/data/types/common_meta_utils.h"

namespace mv8k::meta {
namespace {

class InventoryTest : public GarageFixture {
protected:
    VehiclesInventoryManager& Inventory() { return *Get<VehiclesInventoryManager>(); }
    // Parts are keyed by the hash of their string id. An entry looked up before a login or a
    // fusion may no longer be the current one, so tests look it up again by id.
    PartEntryPtr Part(const std::string& id) {
        return Inventory().FindPart(server::CommonMetaUtils::GetStringHashCode(id));
    }
    std::shared_ptr<VehicleInventorySlotEntry> Slot(const std::string& id) {
        for (const auto& slot : Inventory().slots())
            if (slot->slotId == id) return slot;
        return nullptr;
    }
    int32_t Coins() {
        auto& currencies = *Get<CurrenciesManager>();
        return currencies.GetCurrencyValue(app::DBList::GetItem<CurrencyInfo>("Coins").get());
    }
    // An unknown stat gives -1, which keeps a misspelt id apart from a real total of 0, such as
    // Grip with no wheels equipped.
    int32_t Stat(const std::string& id) {
        for (const auto& stat : Inventory().stats())
            if (stat->statId == id) return stat->value;
        return -1;
    }
    // Keeps a copy of each event from construction on, so a test can check them after the handler
    // has returned. It must exist before the command whose events it should catch.
    template <class T>
    struct Events : app::IGameEventHandler<T> {
        Events() : subscription(app::GameEventsRegistry::Subscribe<T>(*this)) {}
        void HandleEvent(const T& data) override { received.push_back(data); }
        engine::Subscription subscription;
        std::vector<T> received;
    };
};

TEST_F(InventoryTest, TheFirstLoginBuildsSlotsPartsEquipmentStatsAndTheBike) {
    BootGarage();
    Login();
    auto& inventory = Inventory();
    ASSERT_EQ(inventory.slots().size(), 5u);
    // Ten parts are one equipped part for each of the five slots plus five spares: wheels2,
    // wheels3, wheels4, body2 and engine2. The counts in the recycle test rest on the same kit.
    EXPECT_EQ(inventory.parts().size(), 10u);
    auto wheels = Slot("Wheels");
    ASSERT_EQ(wheels->parts.size(), 4u);
    // Best first: the higher level leads, the equipped one is the server's.
    EXPECT_EQ(wheels->parts.front()->partData->id, "wheels3");
    EXPECT_EQ(wheels->equippedPartEntry(), Part("wheels1"));
    EXPECT_TRUE(Part("wheels1")->isEquipped);
    EXPECT_TRUE(Part("wheels1")->hasFuseHint);   // three like commons
    EXPECT_FALSE(Part("wheels4")->hasFuseHint);  // another part and logo
    EXPECT_FALSE(Part("engine2")->hasFuseHint);
    EXPECT_EQ(Stat("Grip"), 10);
    EXPECT_EQ(Stat("Speed"), 0);  // engine2's extra speed is not equipped
    EXPECT_EQ(inventory.unlockedStats().size(), 5u);
    EXPECT_EQ(inventory.vehicleData()->parts.size(), 5u);
    EXPECT_EQ(inventory.vehicleData()->powerRating, 10);
    EXPECT_EQ(inventory.vehicleData()->baseVehicleData->parts.size(), 5u);
    EXPECT_NE(inventory.hintState(), 0);
    for (const auto& stat : inventory.stats()) EXPECT_EQ(stat->maxValue, 40) << stat->statId;

    // A part of a slot the game does not know is skipped.
    ASSERT_TRUE(
        GameCommand("Test", "put", {{"key", "odd"}, {"type", "InventoryItem"}, {"fields", {{"itemType", "Sidecar"}}}}));
    // The record does reach the bucket, so the unchanged part count below shows that the inventory
    // passed it over, not that it never arrived.
    EXPECT_NE(AppDataBucketMap::metaBucket()->GetItem("odd"), nullptr);
    EXPECT_EQ(inventory.parts().size(), 10u);
}

TEST_F(InventoryTest, EquippingIsLocalUntilTheSyncAndTheServersEquipmentThenConfirmsIt) {
    BootGarage();
    Login();
    auto& inventory = Inventory();
    auto engine = Slot("Engine");
    Events<VehiclePartEquipGameEventData> equips;

    inventory.EquipPart(Part("engine1"));  // already the server's: nothing to send
    EXPECT_FALSE(engine->equipmentEntry->needSync);
    inventory.EquipPart(Part("engine2"));
    EXPECT_TRUE(engine->equipmentEntry->needSync);
    EXPECT_TRUE(Part("engine2")->isEquipped);
    EXPECT_FALSE(Part("engine1")->isEquipped);
    EXPECT_EQ(Stat("Speed"), 4);
    EXPECT_EQ(Stat("Power"), 19);
    inventory.UnequipPart(Part("wheels1"));
    // The slot is now empty while spare wheels are still owned, which is what raises the hint.
    EXPECT_TRUE(Slot("Wheels")->hasEquipHint());
    EXPECT_EQ(Stat("Grip"), 0);
    ASSERT_EQ(equips.received.size(), 3u);
    EXPECT_FALSE(equips.received.back().equipped);

    inventory.SyncEquipment(false);
    // Both slots have to settle: Engine with a new part, Wheels with none. Until the reply clears
    // needSync, the equipment is just the local choice.
    ASSERT_TRUE(Pump([&] { return !engine->equipmentEntry->needSync && !Slot("Wheels")->equipmentEntry->needSync; }));
    EXPECT_EQ(engine->equipmentEntry->syncedEquippedPart, Part("engine2"));
    // An empty slot is a valid choice to sync. The reply must not bring wheels1 back.
    EXPECT_EQ(Slot("Wheels")->equippedPartEntry(), nullptr);
    EXPECT_EQ(Stat("Power"), 19);
}

TEST_F(InventoryTest, AnUpgradeReportsTheLevelAndStatBeforeAndAfter) {
    BootGarage();
    Login();
    Events<VehiclePartUpgradeGameEventData> upgrades;
    // Read before the command, since the price is checked as a difference: one level costs 100
    // coins here.
    const int32_t coins = Coins();
    Inventory().UpgradePart(Part("wheels1"));
    ASSERT_TRUE(Pump([&] { return !upgrades.received.empty(); }));
    const auto& event = upgrades.received.front();
    EXPECT_EQ(event.partId, server::CommonMetaUtils::GetStringHashCode("wheels1"));
    EXPECT_EQ(event.levelBefore, 0);
    EXPECT_EQ(event.levelAfter, 1);
    EXPECT_EQ(event.statValueBefore, 10);
    // One level takes the main stat from 10 to 12. The Grip total below moves by the same amount
    // because wheels1 is equipped.
    EXPECT_EQ(event.statValueAfter, 12);
    EXPECT_EQ(Coins(), coins - 100);
    EXPECT_EQ(Stat("Grip"), 12);
}

TEST_F(InventoryTest, TheRecycleScreenOffersSpareFusablePartsAndSellsTheSelection) {
    BootGarage();
    Login();
    auto activity = std::make_shared<VehicleInventoryRecycleActivity>();
    activity->Initialize(Get<VehiclesInventoryManager>());
    ASSERT_EQ(activity->parts().size(), 10u);  // no rarity of the kit is without fusion
    // Lowest rarity and level first; equipped parts are listed but cannot be selected.
    EXPECT_EQ(activity->parts().back()->partData()->id, "engine2");
    const auto equipped = std::count_if(activity->parts().begin(), activity->parts().end(),
                                        [](const auto& part) { return !part->canBeSelected; });
    EXPECT_EQ(equipped, 5);
    ASSERT_EQ(activity->rarities().size(), 2u);
    auto common = activity->rarities().front();
    EXPECT_EQ(common->rarityInfo->name(), "Common");
    // The equipped wheels1 is a common too but is missing here: a rarity group holds the parts
    // that can be selected, not all that are listed.
    EXPECT_EQ(common->parts.size(), 4u);  // body2, wheels2, wheels3, wheels4

    common->ChangeSelection();
    EXPECT_TRUE(common->isEveryPartSelected());
    // Four selected parts give two rewards, since amounts of the same kind are added up instead of
    // being listed for each part.
    ASSERT_EQ(activity->recycleRewards().size(), 2u);  // coins and scrap, merged
    const int32_t coins = Coins();
    activity->ApplyRecycle();
    // Ten parts less the four commons leaves six. The screen regroups on its own, so its rarities
    // get a separate wait below; engine2 is the one spare left, hence one group.
    ASSERT_TRUE(Pump([&] { return Inventory().parts().size() == 6u; }));
    EXPECT_EQ(Coins(), coins + 200);
    ASSERT_TRUE(Pump([&] { return activity->rarities().size() == 1u; }));
    EXPECT_TRUE(activity->filledRarities().empty());
}

TEST_F(InventoryTest, TheFuseScreenPicksTheWeakestLikePartsAndTheFusionReplacesThem) {
    BootGarage();
    Login();
    auto activity = std::make_shared<VehicleInventoryPartFuseActivity>();
    activity->Initialize(Part("wheels3"));
    ASSERT_EQ(activity->slots().size(), 3u);
    EXPECT_EQ(activity->parts().size(), 3u);  // wheels4 is of another family
    // The part the screen was opened with takes the first slot, and the others fill up behind it.
    // The equipped wheels1 is a valid input, unlike on the recycle screen.
    EXPECT_EQ(activity->slots()[0]->partEntry->partData->id, "wheels3");
    EXPECT_EQ(activity->slots()[1]->partEntry->partData->id, "wheels1");
    EXPECT_EQ(activity->slots()[2]->partEntry->partData->id, "wheels2");
    EXPECT_TRUE(activity->hasFuseSettings());
    EXPECT_EQ(activity->resultPartData()->rarityInfo->name(), "Rare");
    EXPECT_EQ(activity->resultPartData()->level, 2);

    activity->MakeEmpty(activity->slots()[1]);
    activity->ReleaseFuse();  // a slot is empty: nothing is sent
    // Fills the gap left by MakeEmpty, so the next ReleaseFuse has all three inputs and does send
    // the request.
    activity->SelectPart(activity->parts().back());
    std::string previewTold;  // the preview's rarity as its last change notice found it
    // Subscribes to the preview object that exists before the fusion. The notice reaches this
    // handler only if the activity updates that same object instead of swapping it, and the rarity
    // must already be set when the notice goes out.
    const engine::Subscription preview = activity->resultPartData()->changed.Subscribe(
        [&] { previewTold = activity->resultPartData()->rarityInfo->name(); });
    activity->ReleaseFuse();
    ASSERT_TRUE(Pump([&] { return Part("fused-1") != nullptr; }));
    EXPECT_EQ(Part("wheels1"), nullptr);
    // wheels1 was equipped and went into the fusion, so the new part takes its place in the slot.
    EXPECT_EQ(Slot("Wheels")->equippedPartEntry(), Part("fused-1"));
    EXPECT_EQ(Part("fused-1")->partData->rarityInfo->name(), "Rare");
    // The fusion left no like part to fuse: the screen holds the new part alone, and its preview, told of
    // the change, is the next rarity at the new part's level.
    ASSERT_TRUE(Pump([&] { return activity->parts().size() <= 1u; }));
    EXPECT_EQ(activity->slots()[0]->partEntry->partData->id, "fused-1");
    EXPECT_EQ(activity->resultPartData()->rarityInfo->name(), "Epic");
    EXPECT_EQ(activity->resultPartData()->level, Part("fused-1")->partData->level);
    EXPECT_EQ(previewTold, "Epic");
}

TEST_F(InventoryTest, AnEntryAScreenHoldsNeverStandsForAnotherPartAfterALogin) {
    BootGarage();
    Login();
    auto held = Part("wheels4");
    ASSERT_NE(held, nullptr);
    Login("device-2");  // every observer is cleared and reloaded; the new player's parts have the same keys
    EXPECT_EQ(held->partData, nullptr);
    // Holding the old entry keeps its memory in use, so the new entry can't land on the same
    // address and the pointers can be compared.
    EXPECT_NE(Part("wheels4"), held);
    // Recycling the stale entry sells nothing: the request names no part and is refused.
    const auto parts = Inventory().parts().size();
    bool answered = false;
    Inventory().RecycleParts({held}, [&](bool success) {
        answered = true;
        EXPECT_FALSE(success);
    });
    // Confirms a message the refusal may raise, so that the pump isn't left waiting for a player.
    onMessage = [](std::function<void()> confirm) { confirm(); };
    ASSERT_TRUE(Pump([&] { return answered; }));
    EXPECT_EQ(Inventory().parts().size(), parts);
}

TEST(InventoryIdentityTest, APartWithoutLogoOrPartRecordHashesItAsZero) {
    VehicleInventoryPartData part;
    // The expected values spell out the nesting, because the order of merging is part of the
    // identity. A family folds three values from the left, and a fuse group folds a value, the
    // family id and another value.
    EXPECT_EQ(VehiclesInventoryManager::GetFamilyId(part), MetaHash::Merge(MetaHash::Merge(0, 0), 0));
    EXPECT_EQ(VehiclesInventoryManager::GetFuseGroupId(part),
              MetaHash::Merge(MetaHash::Merge(0, VehiclesInventoryManager::GetFamilyId(part)), 0));
}

TEST(NewItemContainerTest, MarksStartFromTheStoredOnesAndFollowLaterLists) {
    NewItemContainer container;
    // The first list is what the player owns, the second the stored marks. 9 is in both and stays
    // new, 5 is marked but not owned and is dropped, and 11 is owned without a mark and counts as
    // seen.
    container.Initialize({9, 11}, {5, 9});
    EXPECT_TRUE(container.GetStatus(9));
    EXPECT_FALSE(container.GetStatus(5));
    EXPECT_FALSE(container.GetStatus(11));
    // 13 wasn't in the previous list, so it starts out marked as new. When 9 leaves the list
    // below, its mark goes with it.
    container.UpdateItemList({9, 11, 13});
    EXPECT_TRUE(container.GetStatus(13));
    container.UpdateItemList({11, 13});
    EXPECT_FALSE(container.GetStatus(9));
    // The result tells whether the mark changed, so clearing it a second time gives false.
    EXPECT_TRUE(container.SetStatus(13, false));
    EXPECT_FALSE(container.SetStatus(13, false));
}

}  // namespace
}  // namespace mv8k::meta
