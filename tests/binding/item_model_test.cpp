/*
 * Checks models that hold one item and act as data sources for receivers. Setting or clearing an
 * item runs the model's hook and then its event, while links and item receivers bound to the model
 * take the item over. A shared journal records hooks and events as text, so the order across
 * several models can be compared. The last test reads an item's described fields through members
 * that the model's own type offers.
 */
#include "binding/core/item_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/core/item_model_fields.h"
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

struct Card {
    std::string title;
    // The initial value matters: a model without an item reports it, so rating reads 3 before any
    // card is set.
    int32_t stars = 3;
    static void Describe(engine::TypeBuilder<Card>& type) {
        type.Field("title", &Card::title).Field("stars", &Card::stars);
    }
};

// Declares no fields itself. Forward puts the described fields of Card on the model's type; title
// keeps its name, and stars is offered as rating.
class CardModel : public ItemModel {
public:
    static void Describe(engine::TypeBuilder<CardModel>& type) {
        type.Base<ItemModel>();
        ItemModelFields::Forward<Card>(type, {{"stars", "rating"}});
    }
};

class ItemModelTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        engine::Types().Add<Entry>("Tests.Entry", "Tests");
        engine::Types().Add<Card>("Tests.Card", "Tests");
        engine::Types().Add<CardModel>("Tests.CardModel", "Tests");
    }
    // Models added here write to the fixture's one journal, so its lines show which model was
    // updated first.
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
    // Setting the same item again is not filtered out: the hook and the event run a second time.
    model.SetItem(Value(entry));
    model.ClearItem();
    EXPECT_THAT(journal,
                ElementsAre("update Tests.Entry", "changed", "update Tests.Entry", "changed", "clear", "changed"));
    EXPECT_FALSE(model.sourceEnabled());
    // Null means that there is no item. Asking for a type the item does not have is a different
    // case and throws, as the last line of the test shows.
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
    // The second model already holds an equal item when the source passes it on, so it must be
    // skipped. The journal is cleared because this direct call has written to it as well.
    second.SetItem(item);
    journal.clear();
    source.SetItem(item);
    EXPECT_EQ(first.item(), item);
    EXPECT_THAT(journal, ElementsAre("update Tests.Entry", "update Tests.Entry"))
        << "the source, then only the first model";

    // Clearing makes the source disabled, so the receiver has nothing to pass on and does not
    // clear the models it feeds.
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
    // Written after activation, so that any later write by the link would be seen. ClearItem on a
    // model that has no item must not cause one.
    label.label = "untouched";
    model.ClearItem();
    EXPECT_EQ(label.label, "untouched");
    // The item itself is a text here, and the link writes it as it is.
    model.SetItem(Value("Gold"));
    EXPECT_EQ(label.label, "Gold");
}

TEST_F(ItemModelTest, AModelReadsTheDescribedFieldsOfItsItemUnderItsOwnNames) {
    CardModel& model = engine::SceneObject::Create("Card").AddComponent<CardModel>();
    const engine::Type& type = *engine::TypeOf<CardModel>();
    ASSERT_NE(type.FindMember("title"), nullptr);
    const engine::Member& rating = *type.FindMember("rating");
    EXPECT_EQ(type.FindMember("stars"), nullptr) << "a renamed field is read only under the model's name";
    EXPECT_EQ(rating.valueType.cpp, typeid(int32_t));
    EXPECT_FALSE(rating.canWrite());
    // Read directly through the member, with the model as its object. No card exists yet, so the
    // value comes from a default one.
    EXPECT_EQ(rating.get(&model), Value(3)) << "without an item, what a new item holds";

    Gauge& label = engine::SceneObject::Create("Label").AddComponent<Gauge>();
    engine::SceneObject& object = Inactive("Link");
    auto& link = object.AddComponent<DataReceiverLinkString>();
    SetField(link, "_sourceProperty", Bind(model, "title"));
    SetField(link, "_targetProperty", Bind(label, "label"));
    object.SetActive(true);
    // The bound title reaches the label through the link, while rating is read afresh from the
    // current item and gives 5 instead of 3.
    model.SetItem(Value(std::make_shared<Card>(Card{"Gold", 5})));
    EXPECT_EQ(label.label, "Gold");
    EXPECT_EQ(rating.get(&model), Value(5));
}

}  // namespace
}  // namespace mv8k::binding
