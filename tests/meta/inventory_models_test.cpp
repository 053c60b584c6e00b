/*
 * Checks what the view models work out from inventory data before a screen shows it: bar
 * fractions, one-based levels, figures before and after a fusion, and commands passed on to the
 * manager. The first two tests feed hand-built data to a model, while the last two boot a garage
 * and log in to get real entries. Requests finish while the test pumps, so a result is read after
 * a pump.
 */
#include "meta/inventory/inventory_models.h"

#include <memory>

#include "engine/scene/scene_object.h"
#include "garage_fixture.h"
#include "meta/inventory/inventory_activity_models.h"

namespace mv8k::meta {
namespace {

class InventoryModelsTest : public GarageFixture {
protected:
    // Puts the model on a scene object of its own, so two models in one test share nothing but the
    // data given to them. The reference points to a component the test doesn't own.
    template <class M, class T>
    M& Model(std::shared_ptr<T> item) {
        M& model = engine::SceneObject::Create("Model").AddComponent<M>();
        model.SetItem(engine::Value(std::move(item)));
        return model;
    }
};

TEST_F(InventoryModelsTest, StatBarsFillToTheMaximumAndThenIntoTheExtraRange) {
    UseGarageRecords();
    struct Case {
        int32_t value, maxValue, maxExtraValue;
        float progress;
        bool extra;
        float extraProgress;
    };
    // For 900 the normal bar is capped at 1, and the extra bar covers the range between both
    // maxima: (900 - 750) / (1500 - 750) = 0.2. With both maxima 0, a value of 10 still counts as
    // extra, though neither bar may divide by its empty range.
    const Case cases[] = {
        {900, 750, 1500, 1, true, 0.2f},
        {375, 750, 1500, 0.5f, false, 0},
        {10, 0, 0, 0, true, 0},  // empty ranges give 0
        {0, 40, 60, 0, false, 0},
    };
    for (const Case& c : cases) {
        auto stat = std::make_shared<VehicleInventoryStatEntry>();
        stat->value = c.value;
        stat->maxValue = c.maxValue;
        stat->maxExtraValue = c.maxExtraValue;
        auto& model = Model<VehicleInventoryStatEntryModel>(stat);
        EXPECT_FLOAT_EQ(model.valueProgress(), c.progress) << c.value;
        EXPECT_EQ(model.hasExtraValue(), c.extra) << c.value;
        EXPECT_FLOAT_EQ(model.extraValueProgress(), c.extraProgress) << c.value;
    }
}

TEST_F(InventoryModelsTest, LevelsAreShownOneBasedAndAFusionWithoutInputsShowsZeroBefore) {
    UseGarageRecords();
    auto part = std::make_shared<VehicleInventoryPartData>();
    auto& partModel = Model<VehicleInventoryPartDataModel>(part);
    EXPECT_EQ(partModel.level(), 1);
    EXPECT_EQ(partModel.nextLevel(), 2);

    auto result = std::make_shared<FuseResultData>();
    result->resultPartData = std::make_shared<VehicleInventoryPartData>();
    result->resultPartData->maxLevel = 6;
    result->resultPartData->mainStat->statValue = 22;
    auto& resultModel = Model<FuseResultDataModel>(result);
    // With no inputs the first one is null, so both "before" figures must fall back to 0 instead
    // of reading through it.
    EXPECT_EQ(resultModel.inputFirstPartData(), nullptr);
    EXPECT_EQ(resultModel.statValueBefore(), 0);
    EXPECT_EQ(resultModel.maxLevelBefore(), 0);
    EXPECT_EQ(resultModel.statValueAfter(), 22);
    EXPECT_EQ(resultModel.maxLevelAfter(), 6);
}

TEST_F(InventoryModelsTest, TheManagerModelDefaultsToTheFirstSlotAndAStaleEntryReachesNoManager) {
    BootGarage();
    auto& manager = Model<VehiclesInventoryManagerModel>(Get<VehiclesInventoryManager>());
    ASSERT_NE(manager.defaultSlot(), nullptr);  // no parts before the login
    EXPECT_EQ(manager.defaultSlot(), manager.slots().front());
    EXPECT_FALSE(manager.hasAnyHint());
    auto released = std::make_shared<VehicleInventoryPartEntry>();
    EXPECT_FALSE(Model<VehicleInventoryPartEntryModel>(released).sourceEnabled());  // a released entry has no part

    Login();
    auto& inventory = *Get<VehiclesInventoryManager>();
    const auto listed = inventory.parts().size();
    PartEntryPtr spare;
    for (const auto& part : inventory.parts())
        if (!part->isEquipped) spare = part;
    ASSERT_NE(spare, nullptr);
    const auto link = spare->inventoryManager;
    auto& entryModel = Model<VehicleInventoryPartEntryModel>(spare);
    spare->inventoryManager.reset();  // a screen still shows it after its manager went
    entryModel.RecyclePart();
    // The condition never holds, so the pump runs to its limit and gives a wrongly sent sale time
    // to show in the count.
    Pump([] { return false; }, 100);
    EXPECT_EQ(inventory.parts().size(), listed);

    spare->inventoryManager = link;  // the same command through a live link sells it
    entryModel.RecyclePart();
    EXPECT_TRUE(Pump([&] { return inventory.parts().size() == listed - 1; }));
}

TEST_F(InventoryModelsTest, ACandidateThatCannotBeSelectedStaysUnselected) {
    BootGarage();
    Login();
    auto& inventory = *Get<VehiclesInventoryManager>();
    PartEntryPtr wheels;
    for (const auto& part : inventory.parts())
        if (part->partData->id == "wheels1") wheels = part;
    auto activity = std::make_shared<VehicleInventoryPartFuseActivity>();
    activity->Initialize(wheels);
    auto& candidate = Model<FusePartEntryModel>(activity->parts().front());
    EXPECT_TRUE(candidate.isSelected());
    // Deselecting has to work first: from a selected state, the refusal below couldn't be told
    // from a click that did nothing.
    candidate.ChangeSelection();
    EXPECT_FALSE(candidate.isSelected());
    activity->parts().front()->canBeSelected = false;
    candidate.ChangeSelection();
    EXPECT_FALSE(candidate.isSelected());
}

}  // namespace
}  // namespace mv8k::meta
