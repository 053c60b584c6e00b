#include "binding/core/item_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/core/link_receivers.h"
#include "binding_fixture.h"

namespace mv8k::binding {
namespace {

using engine::Value;
using testing::ElementsAre;

struct Entry {
    std::string title;
    static void Describe(engine::TypeBuilder<Entry>& type) { type.Field("title", &Entry::title); }
};

class ItemModelTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        engine::Types().Add<Entry>("Tests.Entry", "Tests");
    }
    JournalModel& AddModel(engine::SceneObject& object) {
        JournalModel& model = object.AddComponent<JournalModel>();
        model.journal = &journal;
        return model;
    }
};

TEST_F(ItemModelTest, SettingAndClearingRunTheHookThenTheReceiversThenTheEvent) {
    JournalModel& model = AddModel(engine::SceneObject::Create("Model"));
    engine::Subscription changed = model.itemChanged.Subscribe([&] { journal.push_back("changed"); });
    auto entry = std::make_shared<Entry>(Entry{"Gold"});
    model.SetItem(Value(entry));
    model.SetItem(Value(entry));
    model.ClearItem();
    EXPECT_THAT(journal,
                ElementsAre("update Tests.Entry", "changed", "update Tests.Entry", "changed", "clear", "changed"));
    EXPECT_FALSE(model.sourceEnabled());
    EXPECT_EQ(model.GetItem<Entry>(), nullptr);
    model.SetItem(Value(entry));
    EXPECT_EQ(model.GetItem<Entry>()->title, "Gold");
    EXPECT_THROW(model.GetItem<GaugeSource>(), engine::Fault);
}

TEST_F(ItemModelTest, ItemsPassOnToEveryModelOfTheObjectUnlessEqual) {
    JournalModel& source = AddModel(engine::SceneObject::Create("Source"));
    engine::SceneObject& entry = Inactive("Entry");
    JournalModel& first = AddModel(entry);
    JournalModel& second = AddModel(entry);
    DataReceiverIItemModel& passer = entry.AddComponent<DataReceiverIItemModel>();
    SetField(passer, "_itemProperty", Bind(source, "item"));
    entry.SetActive(true);
    EXPECT_TRUE(journal.empty()) << "the source has no item yet";

    auto item = Value(std::make_shared<Entry>(Entry{"Gold"}));
    second.SetItem(item);
    journal.clear();
    source.SetItem(item);
    EXPECT_EQ(first.item(), item);
    EXPECT_THAT(journal, ElementsAre("update Tests.Entry", "update Tests.Entry"))
        << "the source, then only the first model";

    source.ClearItem();
    EXPECT_EQ(first.item(), item) << "a source that loses its item passes nothing on";
}

TEST_F(ItemModelTest, ALinkWritesOnceTheModelHasAnItem) {
    Gauge& label = engine::SceneObject::Create("Label").AddComponent<Gauge>();
    JournalModel& model = AddModel(engine::SceneObject::Create("Model"));
    engine::SceneObject& object = Inactive("Link");
    auto& link = object.AddComponent<DataReceiverLinkString>();
    SetField(link, "_sourceProperty", Bind(model, "item"));
    SetField(link, "_targetProperty", Bind(label, "label"));
    object.SetActive(true);
    label.label = "untouched";
    model.ClearItem();
    EXPECT_EQ(label.label, "untouched");
    model.SetItem(Value("Gold"));
    EXPECT_EQ(label.label, "Gold");
}

}  // namespace
}  // namespace mv8k::binding
