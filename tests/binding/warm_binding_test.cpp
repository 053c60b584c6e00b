/*
 * Checks that bindings which have already run a few times go on updating without any allocation.
 * The test wires two links and a table, warms them up, counts allocations over a hundred further
 * rounds and finally reads the targets to prove that the updates arrived.
 */
#include <gtest/gtest.h>

#include "binding/core/link_receivers.h"
#include "binding/core/table_translator.h"
#include "binding_fixture.h"
#include "support/allocation_count.h"

namespace mv8k::binding {
namespace {

class WarmBindingTest : public BindingFixture {};

// A source's number through a table and two links to a label: once warm, no update allocates.
TEST_F(WarmBindingTest, UpdatingABoundNumberAllocatesNothing) {
    GaugeSource& source = engine::SceneObject::Create("Source").AddComponent<GaugeSource>();
    ItemModel& model = engine::SceneObject::Create("Model").AddComponent<ItemModel>();
    Gauge& gauge = engine::SceneObject::Create("Gauge").AddComponent<Gauge>();
    engine::SceneObject& object = Inactive("Links");
    auto& link = object.AddComponent<DataReceiverLinkFloat>();
    SetField(link, "_sourceProperty", Bind(source, "count"));
    SetField(link, "_targetProperty", Bind(gauge, "level"));
    auto& fromModel = object.AddComponent<DataReceiverLinkInt>();
    SetField(fromModel, "_sourceProperty", Bind(model, "item"));
    SetField(fromModel, "_targetProperty", Bind(gauge, "count"));
    auto& table = object.AddComponent<DataTranslatorFloatTable>();
    std::vector<TableFloatState> states(1);
    states[0].property = Bind(source, "on");
    states[0].value = 2;
    SetField(table, "_states", states);
    object.SetActive(true);
    // Three rounds take the flag through true and false, so allocations made only on first use
    // happen before counting starts.
    for (int i = 0; i < 3; ++i) {
        source.on = i % 2 == 0;
        source.MarkAsChanged();
        model.SetItem(engine::Value(i));
    }

    // Created after the warm-up, so that the setup and the first rounds are left out of the count.
    const test::AllocationCount allocations;
    for (int i = 0; i < 100; ++i) {
        source.count = i;
        source.on = i % 2 == 0;
        source.MarkAsChanged();
        // The warm-up sent integers and this loop sends floats, so the conversion with its
        // rounding is part of what must not allocate.
        model.SetItem(engine::Value(i * 2.5));
    }
    // Read before the other checks, so nothing they do can enter the count.
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(gauge.level, 99.0f);
    EXPECT_EQ(gauge.count, 248) << "99 * 2.5 rounds half to even";
}

}  // namespace
}  // namespace mv8k::binding
