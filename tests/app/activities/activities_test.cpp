/*
 * Checks how the activities holder removes and destroys its activities, and how the proxy map
 * finds a controller for an item. The activities write a signed name into the fixture's journal
 * when constructed or deconstructed, so comparing the journal shows both which calls came and in
 * what order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/activities/activities_holder.h"
#include "app/app_fixture.h"
#include "app/proxy_map/proxy_controller_map.h"

namespace mv8k::app {
namespace {

using Journal = std::vector<std::string>;

struct Activity : ActivityBase {
    Activity(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void OnConstruct() override { journal.push_back("+" + name); }
    void OnDeconstruct() override { journal.push_back("-" + name); }
    // The journal belongs to the AppFixture base, so it outlives the holder and the activities
    // that write to it.
    Journal& journal;
    std::string name;
};

class ActivitiesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        for (const char* name : {"a", "b", "c"}) {
            auto activity = std::make_shared<Activity>(journal, name);
            holder.AddActivity(activity);
            activities.push_back(activity);
        }
    }
    ActivitiesHolder holder;
    std::vector<std::shared_ptr<Activity>> activities;
};

TEST_F(ActivitiesTest, RemoveAllTakesEveryMatchInOrder) {
    EXPECT_EQ(holder.RemoveAll([](const ActivityBase&) { return true; }, true), 3);
    // No \"+\" entries stand before these, so adding an activity to the holder does not construct
    // it.
    EXPECT_EQ(journal, (Journal{"-a", "-b", "-c"}));
    EXPECT_TRUE(holder.activities().empty());
}

TEST_F(ActivitiesTest, RemoveDeconstructsOnlyWhenAsked) {
    EXPECT_TRUE(holder.Remove(*activities[1], false));
    EXPECT_TRUE(journal.empty());
    // The activity left the holder in the first call, so this one finds nothing and deconstructs
    // nothing, although asked to.
    EXPECT_FALSE(holder.Remove(*activities[1], true));
    EXPECT_TRUE(holder.Remove(*activities[0], true));
    EXPECT_EQ(journal, (Journal{"-a"}));
    EXPECT_EQ(holder.activities().size(), 1u);
}

TEST_F(ActivitiesTest, DestroyDeconstructsLastFirst) {
    holder.Destroy();
    EXPECT_EQ(journal, (Journal{"-c", "-b", "-a"}));
    EXPECT_TRUE(holder.activities().empty());
}

// The virtual destructor makes Item polymorphic, without which typeid on an Item reference could
// not tell a Crate.
struct Item {
    virtual ~Item() = default;
};
struct Reward : Item {};
struct Crate : Reward {};
struct Controller {
    std::string name;
};

TEST_F(ActivitiesTest, ControllersAreFoundByTheItemsExactClass) {
    ProxyControllerMap<Controller, Item> map;
    map.Set<Reward>(std::make_shared<Controller>(Controller{"first"}));
    // A second Set for the same class replaces the first, which is why one entry remains.
    map.Set<Reward>(std::make_shared<Controller>(Controller{"reward"}));
    EXPECT_EQ(map.GetFor(Reward())->name, "reward");
    EXPECT_EQ(map.GetAll().size(), 1u);

    // Crate derives from Reward, yet the lookup does not fall back to the base's controller; it
    // returns null and logs one error.
    EXPECT_EQ(map.GetFor(Crate()), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "No controller Controller for type: \"Crate\"");

    EXPECT_TRUE(map.Remove(typeid(Reward)));
    EXPECT_FALSE(map.Remove(typeid(Reward)));
}

}  // namespace
}  // namespace mv8k::app
