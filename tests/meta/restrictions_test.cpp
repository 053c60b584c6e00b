/*
 * Tests how restrictions are judged and explained, through one registered controller. A Gate
 * carries a flag the test can flip, GateController answers from that flag and records each
 * question, and the utilities, the controller list and the data model are asked about containers
 * of gates. The toast callback installed in SetUp collects the explanations as text. The features
 * must be booted before the controller is added, because the list is fetched from them.
 */
#include "engine/scene/scene_object.h"
#include "meta/restrictions/restriction_controller_list.h"
#include "meta/restrictions/restriction_models.h"
#include "meta/restrictions/restriction_utils.h"
#include "meta_fixture.h"

namespace mv8k::meta {
namespace {

// A condition the test sets met or unmet; its title is its name.
class Gate final : public IRestrictionData {
public:
    Gate(std::string name, bool open) : name(std::move(name)), open(open) {}
    std::string name;
    bool open;
};
class Unjudged final : public IRestrictionData {};

class GateController final : public IRestrictionController<Gate> {
public:
    std::string GetTitle(const std::shared_ptr<Gate>& gate) override { return gate->name; }
    bool IsCompleted(const std::shared_ptr<Gate>& gate) override {
        // Recorded before the answer is given, so an unmet gate appears in the list too and a test
        // can see where the questions stopped.
        asked.push_back(gate->name);
        return gate->open;
    }
    std::vector<std::string> asked;
};

class GateItem final : public IRestrictionDataCommandItem {
public:
    // Makes a new Gate on each call, so the test recognises it by its name, not by its pointer.
    std::shared_ptr<IRestrictionData> GetRestriction() override { return std::make_shared<Gate>("item", true); }
};

// Counts the redraws of the source it is added to.
class Redraws final : public binding::IDataReceiver {
public:
    int receiverPriority() const override { return 0; }
    bool receiverEnabled() const override { return true; }
    void UpdateReceiver() override { ++count; }
    int count = 0;
};

class OtherItem final : public server::IDataCommandItem {};

class RestrictionsTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        UseRecords();
        BootFeatures({std::make_shared<RestrictionsFeature>()});
        CommonScreens::Install({.showToast = [this](const std::string& text) { toasts.push_back(text); }});
        list = Get<RestrictionControllerList>();
        list->AddController<Gate>(gates);
    }
    static RestrictionContainerData Container(std::vector<std::shared_ptr<IRestrictionData>> list) {
        return RestrictionContainerData{std::move(list)};
    }

    std::shared_ptr<RestrictionControllerList> list;
    std::shared_ptr<GateController> gates = std::make_shared<GateController>();
    std::vector<std::string> toasts;
};

TEST_F(RestrictionsTest, ConditionsAreTestedInOrderUpToTheFirstUnmetAndExplainedOneALine) {
    auto a = std::make_shared<Gate>("a", true), b = std::make_shared<Gate>("b", false),
         c = std::make_shared<Gate>("c", false);
    EXPECT_FALSE(RestrictionUtils::IsUnlocked(Container({a, b, c})));
    // a is met and b is not, so the check ends at b and c is never asked. The list is compared
    // before ShowRestrictions runs, since that call goes on past the first unmet gate.
    EXPECT_EQ(gates->asked, (std::vector<std::string>{"a", "b"}));
    // With no condition there is nothing unmet, so an empty container counts as unlocked, and so
    // does a null one.
    EXPECT_TRUE(RestrictionUtils::IsUnlocked(Container({})));
    EXPECT_TRUE(RestrictionUtils::IsUnlockedOrNull(nullptr));

    RestrictionUtils::ShowRestrictions(Container({a, b, c}));
    RestrictionUtils::ShowRestrictions(Container({a}));
    // The met a is left out and the titles of b and c are joined by a newline. With a alone the
    // toast is still shown, with an empty text.
    EXPECT_EQ(toasts, (std::vector<std::string>{"b\nc", ""}));
}

TEST_F(RestrictionsTest, AConditionWithoutAControllerIsNeverMetAndHasNoTitle) {
    auto unjudged = std::make_shared<Unjudged>();
    EXPECT_FALSE(list->IsCompleted(unjudged));
    ASSERT_FALSE(logs.empty());
    EXPECT_THAT(logs.back(), testing::StartsWith("No controller IRestrictionController<"));
    EXPECT_THAT(logs.back(), testing::EndsWith("for type: \"Unjudged\""));
    RestrictionUtils::ShowRestrictions(Container({std::make_shared<Gate>("b", false), unjudged}));
    // The second line is empty because the condition has no title, which leaves the newline after
    // "b".
    EXPECT_EQ(toasts, (std::vector<std::string>{"b\n"}));
}

TEST_F(RestrictionsTest, ACommandGivesTheConditionsOfItsRestrictionItemsOnly) {
    server::DataCommand command;
    command.items.push_back(std::make_shared<GateItem>());
    command.items.push_back(std::make_shared<OtherItem>());
    command.items.push_back(std::make_shared<GateItem>());
    // Starts with an entry so that the size of 2 below proves the old content is replaced:
    // appending would give 3.
    std::vector<std::shared_ptr<IRestrictionData>> result{std::make_shared<Unjudged>()};
    RestrictionUtils::GetRestrictionsFromCommand(command, result);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Gate>(result[0])->name, "item");
    RestrictionUtils::GetRestrictionsFromCommand({}, result);
    EXPECT_TRUE(result.empty());
}

TEST_F(RestrictionsTest, AModelRedrawsWhenConditionsMayHaveChanged) {
    auto& root = engine::SceneObject::Create("Button");
    auto& model = root.AddComponent<RestrictionContainerDataModel>();
    Redraws redraws;
    binding::DataBindingUtils::AddReceiver(model, redraws);
    auto gate = std::make_shared<Gate>("locked", false);
    model.SetItem(engine::Value(std::make_shared<RestrictionContainerData>(Container({gate}))));
    EXPECT_FALSE(model.isUnlocked());
    // Adding the receiver and setting the item may already have redrawn, so the count restarts
    // here and covers the event alone.
    redraws.count = 0;
    app::GameEventsRegistry::Invoke(app::RestrictionChangedGameEventData{});
    EXPECT_EQ(redraws.count, 1);
    model.ShowRestrictions();
    EXPECT_EQ(toasts, (std::vector<std::string>{"locked"}));
    // The flag changes without an event or a new item: isUnlocked asks the controller again on
    // each call.
    gate->open = true;
    EXPECT_TRUE(model.isUnlocked());
    // The receiver is a local of this test, so it is taken off the model before it goes out of
    // scope.
    binding::DataBindingUtils::RemoveReceiver(model, redraws);
}

}  // namespace
}  // namespace mv8k::meta
