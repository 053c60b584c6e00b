/*
 * Reads tournament items and race actions from JSON, then checks the table layout and the models
 * that show them. The reading tests go through Read, which uses the application-wide runtime meta
 * settings and therefore needs the modes booted. The layout test skips JSON and writes the
 * resulting rows as a string of letters. The model tests put a deserialized item on a component
 * with SetItem and then ask it for the values on display, which depend on that item.
 */
#include "engine/scene/scene_object.h"
#include "meta/ranks/rank_data.h"
#include "modes/tournaments/free_for_all_data.h"
#include "modes/tournaments/tournament_models.h"
#include "modes_fixture.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::modes {
namespace {

class TournamentDataTest : public ModesFixture {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        BootModes();
    }
    // Both types have to be named by the caller, as neither can be deduced from the JSON. The
    // serializer is created here with its default constructor. The same id is given to tournaments
    // and actions alike.
    template <class Item, class Serializer>
    std::shared_ptr<Item> Read(const nlohmann::json& json) {
        server::RuntimeMetaSettings& settings = server::AppRuntimeMetaSettings::settings();
        Serializer serializer;
        auto item = std::make_shared<Item>();
        item->SetId("tournament-1");
        serializer.Deserialize(*item, {nullptr, foundation::Hash::FromString(json.dump()),
                                       &settings.commandItemProvider(), &settings.commandItemSerializer()});
        return item;
    }
    // A complete member in the server's field names: "trophies" ends up as the points, "canFight"
    // as canPlay, "joined" as hasQualification, and "start" as the price of a race, here 5 Coins.
    // The position is 1 for each of them, so a list may hold equal positions.
    static nlohmann::json Member(const std::string& id, int trophies) {
        return {{"memberId", id},
                {"user", {{"id", id}, {"name", "Rider " + id}}},
                {"position", 1},
                {"trophies", trophies},
                {"canFight", true},
                {"joined", true},
                {"start", {{"items", {{{"type", "currencyValuePrice"}, {"target", "Coins"}, {"value", 5}}}}}}};
    }
    // Sets the count and leaves the rest of the group at its defaults, which is enough for the
    // layout.
    static std::vector<std::shared_ptr<TournamentRewardGroupData>> Groups(std::vector<int32_t> counts) {
        std::vector<std::shared_ptr<TournamentRewardGroupData>> groups;
        for (int32_t count : counts) {
            groups.push_back(std::make_shared<TournamentRewardGroupData>());
            groups.back()->count = count;
        }
        return groups;
    }
    // The table's rows as letters: G a group, M a member, E an empty place.
    static std::string Layout(std::size_t members, std::vector<int32_t> counts, int32_t places) {
        std::vector<std::shared_ptr<ITournamentMemberData>> list;
        for (std::size_t i = 0; i < members; ++i) list.push_back(std::make_shared<FreeForAllTournamentMemberData>());
        // The list starts with a stray value to prove that filling it discards old rows. Were it
        // kept, it would show up as an extra M at the front, since M stands for whatever is
        // neither a group nor an empty place.
        engine::ValueList rows{engine::Value(1)};
        TournamentUtils::FillMembersWithRewards(list, Groups(std::move(counts)), places, rows);
        std::string layout;
        for (const engine::Value& row : rows)
            layout += row.AsObject<TournamentRewardGroupData>() ? 'G'
                      : row.AsObject<TournamentEmptyPlace>()    ? 'E'
                                                                : 'M';
        return layout;
    }
};

TEST_F(TournamentDataTest, ATournamentReadsItsTimesGroupsAndMembers) {
    auto tournament = Read<FreeForAllTournamentDataItem, FreeForAllTournamentDataItemSerializer>(
        {{"membersCountMax", 20},
         {"createdAt", "2026-12-01T10:00:00Z"},
         {"expiredAt", "2026-12-03T10:00:00Z"},
         {"rewardGroups",
          {{{"position", 1},
            {"count", 1},
            {"rewards",
             {{"items",
               {{{"type", "growingCurrencyValueReward"}, {"target", "Coins"}, {"value", 300}},
                {{"type", "leaguesFeatureCurrentDivisionSet"}, {"value", "Division2"}, {"divisionInc", 1}},
                {{"type", "somethingElse"}, {"value", 1}}}}}}},
           {{"position", 2}, {"count", 2}}}},
         {"members", {Member("a", 1200), Member("b", 900)}}});
    EXPECT_EQ(tournament->maxMemberCount(), 20);
    EXPECT_EQ(tournament->startedAt(), engine::DateTime::Create(2026, 12, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc))
        << "a missing start is the creation";
    ASSERT_EQ(tournament->rewardGroups().size(), 2u);
    const auto& rewards = tournament->rewardGroups()[0]->rewards;
    ASSERT_EQ(rewards.size(), 2u) << "the unknown reward is dropped";
    auto coins = std::dynamic_pointer_cast<server::CurrencyRewardData>(rewards[0]);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->count, 300);
    auto division = std::dynamic_pointer_cast<meta::RankRelegationRewardData>(rewards[1]);
    // The reward's relegation index has the value of "divisionInc".
    ASSERT_NE(division, nullptr);
    EXPECT_EQ(division->relegationIndex, 1);
    // The second group has no "rewards" field, which gives an empty list.
    EXPECT_TRUE(tournament->rewardGroups()[1]->rewards.empty());

    ASSERT_EQ(tournament->members().size(), 2u);
    auto member = std::dynamic_pointer_cast<FreeForAllTournamentMemberData>(tournament->members()[1]);
    EXPECT_EQ(member->memberId(), "b");
    EXPECT_EQ(member->userData()->id(), "b");
    EXPECT_EQ(member->points, 900);
    EXPECT_TRUE(member->canPlay);
    EXPECT_TRUE(member->hasQualification);
    // A member points back to the tournament it was read with. The results action further down
    // leaves this null.
    EXPECT_EQ(member->tournamentData(), tournament.get());
    // The cast is expected to fail: 5 Coins is not a free price. A member without a "start", like
    // the one below, does get a free price.
    EXPECT_EQ(std::dynamic_pointer_cast<server::FreePriceData>(member->racePriceData), nullptr);

    // The array is spelled out because braces around a single JSON value may be taken as that
    // value itself, and the empty member would then not be inside a list.
    auto bare = Read<FreeForAllTournamentDataItem, FreeForAllTournamentDataItemSerializer>(
        {{"members", nlohmann::json::array({nlohmann::json::object()})}});
    // The start falls back to the creation time, and as that is missing too, both dates end at the
    // minimum value.
    EXPECT_EQ(bare->startedAt(), engine::DateTime::MinValue());
    EXPECT_EQ(bare->expiredAt(), engine::DateTime::MinValue());
    auto empty = std::dynamic_pointer_cast<FreeForAllTournamentMemberData>(bare->members()[0]);
    EXPECT_NE(std::dynamic_pointer_cast<server::FreePriceData>(empty->racePriceData), nullptr);
    EXPECT_FALSE(empty->hasQualification);
}

TEST_F(TournamentDataTest, ActionsReadTheirSidesAndTheResultsTableHasNoPricesOrBackReferences) {
    // The two sides are given in part: the opponent has no time, which reads as 0. The "group" is
    // a plain string here and leaves the optional empty, while an empty list of restart prices
    // makes a free price.
    auto finish =
        Read<FreeForAllTournamentRaceFinishActionDataItem, FreeForAllTournamentRaceFinishActionDataItemSerializer>(
            {{"me", {{"user", {{"id", "me"}}}, {"time", 20.5}}},
             {"opponent", {{"user", {{"id", "b"}}}}},
             {"tournament", "tournament-1"},
             {"group", "ignored"},
             {"restartPrices", {{"items", nlohmann::json::array()}}}});
    EXPECT_FALSE(finish->isVictory) << "no \"win\": a defeat";
    EXPECT_FLOAT_EQ(finish->playerResultData->time, 20.5f);
    EXPECT_EQ(finish->opponentResultData->userData->id(), "b");
    EXPECT_EQ(finish->opponentResultData->time, 0);
    EXPECT_EQ(finish->tournamentId, "tournament-1");
    EXPECT_FALSE(finish->group.has_value());
    EXPECT_NE(std::dynamic_pointer_cast<server::FreePriceData>(finish->restartPrice), nullptr);

    auto results = Read<FreeForAllTournamentResultsActionDataItem, FreeForAllTournamentResultsActionDataItemSerializer>(
        {{"membersCountMax", 12}, {"members", {Member("a", 1200), Member("b", 900)}}});
    const auto& members = results->tournamentDataItem->members();
    ASSERT_EQ(members.size(), 2u);
    auto member = std::dynamic_pointer_cast<FreeForAllTournamentMemberData>(members[0]);
    EXPECT_EQ(member->tournamentData(), nullptr);
    // The same Member document gave a real price when read as part of a tournament. Here its 5
    // Coins are not carried over, but its points are.
    EXPECT_NE(std::dynamic_pointer_cast<server::FreePriceData>(member->racePriceData), nullptr);
    EXPECT_EQ(member->points, 1200);
    // Shown in the results' table, a member without a tournament reads as any other, and starts no race.
    auto& row = engine::SceneObject::Create("Row").AddComponent<FreeForAllTournamentMemberDataModel>();
    row.SetItem(engine::Value(member));
    // The values are read by member name through the type's registration, so this also checks that
    // the names are registered. The getter takes the address of the model.
    const engine::Type& rowType = *engine::TypeOf<FreeForAllTournamentMemberDataModel>();
    EXPECT_EQ(rowType.FindMember("points")->get(&row), engine::Value(1200));
    EXPECT_EQ(rowType.FindMember("hasQualification")->get(&row), engine::Value(true));
    // Nothing is asserted about these two calls; the test passes if both return with a member
    // whose tournament is null.
    row.ShowVersus();
    row.StartRace();
}

TEST_F(TournamentDataTest, TheTableIsLaidOutByRewardGroup) {
    struct Case {
        std::size_t members;
        std::vector<int32_t> counts;
        int32_t places;
        std::string layout;
    };
    // Each group puts down its header and then takes up to its count of the members still left. In
    // the first case 1 and 2 use up all three members, so the group of 7 has a header alone, and
    // 12 places less 3 members leave 9 empty ones. In the second case the groups cover 3 of 5
    // members and the other two follow without a header. The number of places adds empty rows but
    // cuts off no members: with 0 places all five are still shown.
    for (const Case& c : std::vector<Case>{
             {3, {1, 2, 7}, 12, "GMGMMGEEEEEEEEE"},  // empty places up to the table's size
             {5, {1, 0, 2}, 0, "GMGGMMMM"},          // a group of none: its header alone
             {3, {2, 5, 4}, 0, "GMMGMG"},            // groups past the full table: headers, no rows after
             {2, {-3, 1}, 3, "GGMME"},               // a negative count covers no places
             {4, {}, 0, "MMMM"},
         })
        EXPECT_EQ(Layout(c.members, c.counts, c.places), c.layout) << c.members << " members, " << c.places;
}

TEST_F(TournamentDataTest, TheModelsShowPlacesTimesAndQualification) {
    auto tournament = Read<FreeForAllTournamentDataItem, FreeForAllTournamentDataItemSerializer>(
        {{"membersCountMax", 12}, {"rewardGroups", {{{"position", 4}, {"count", 7}}}}, {"members", {Member("a", 1)}}});
    auto& table = engine::SceneObject::Create("Table").AddComponent<FreeForAllTournamentDataModel>();
    table.SetItem(engine::Value(tournament));
    EXPECT_TRUE(table.hasQualification()) << "a player not in the table counts as qualified";
    EXPECT_EQ(table.GetLocalMember(), nullptr);
    EXPECT_EQ(table.membersWithRewards().size(), 13u);  // the group, the member, 11 empty places

    auto& group = engine::SceneObject::Create("Group").AddComponent<TournamentRewardGroupDataModel>();
    group.SetItem(engine::Value(tournament->rewardGroups()[0]));
    EXPECT_EQ(engine::TypeOf<TournamentRewardGroupDataModel>()->FindMember("firstPlace")->get(&group),
              engine::Value(4));
    // The last place is counted inclusively: 4 + 7 - 1 = 10.
    EXPECT_EQ(group.lastPlace(), 10);

    auto finish =
        Read<FreeForAllTournamentRaceFinishActionDataItem, FreeForAllTournamentRaceFinishActionDataItemSerializer>(
            {{"me", {{"time", 0}}}, {"tournamentExpiredAt", "2000-01-01T00:00:00Z"}});
    auto& result = engine::SceneObject::Create("Result").AddComponent<TournamentRaceMemberResultDataModel>();
    result.SetItem(engine::Value(finish->playerResultData));
    // A time of 0 stands for no time. A missing time also reads as 0, so it is shown the same way.
    EXPECT_FALSE(result.hasTime());
    auto& defeat =
        engine::SceneObject::Create("Defeat").AddComponent<FreeForAllTournamentRaceFinishActionDataItemModel>();
    defeat.SetItem(engine::Value(finish));
    EXPECT_FALSE(defeat.canRestart()) << "no restart once the tournament is over";
}

}  // namespace
}  // namespace mv8k::modes
