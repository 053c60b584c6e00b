/*
 * Tests the shop from the data a reply carries to what is shown, hinted, offered and bought. Load
 * wraps JSON items in a "meta" bucket, puts it into the runtime data and runs the job that reloads
 * the observers; the cases then read the shop's items, categories and hints, or ask the lack
 * controller for a pack. Time passes through frames of one second, which end offers and refill
 * counters. SetUp has to register the currency and category records before the features boot,
 * while products and balances come later, from a load, a login or the simulator.
 */
#include <string>

#include "app/db/db_list.h"
#include "engine/core/text/text_hash.h"
#include "forms/screens/ui_helper_map.h"
#include "meta/ads/ads_feature.h"
#include "meta/build/build_manager.h"
#include "meta/core/meta_hash.h"
#include "meta/counters/counters_manager.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/shop/shop_currency_manager.h"
#include "meta/shop/shop_feature.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_models.h"
#include "meta/shop/shop_records.h"
#include "meta/shop/shop_utils.h"
#include "meta/shop/simulator_shop_api.h"
#include "meta_fixture.h"

namespace mv8k::meta {
namespace {

// The shop over products read from the bucket "meta" as a reply brings them, with balances and counters.
class ShopTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        auto map = Record<CurrencyMap>("CurrencyMap");
        map->_softCurrencyReference = app::DBItemReference("Coins");
        map->_hardCurrencyReference = app::DBItemReference("Gems");
        map->_energyCurrencyReference = app::DBItemReference("Fuel");
        map->_scrapCurrencyReference = app::DBItemReference("Scrap");
        // The orders put Refuel (1) before Packs (2), although Packs is made first. Tests that
        // read allShopCategories()[1] rely on this to reach Packs.
        auto packs = Category("Packs", 2, false);
        auto fuel = Category("Refuel", 1, false);
        auto hidden = Category("LackOnly", 3, true);
        auto categories = Record<ShopCategoryMap>("ShopCategoryMap");
        categories->_offersCategoryReference = app::DBItemReference("LackOnly");
        categories->_softCurrencyCategoryReference = app::DBItemReference("Packs");
        categories->_energyCurrencyCategoryReference = app::DBItemReference("Refuel");
        // Stars is a currency record that the currency map above does not refer to, which makes it
        // the unknown currency of the refusal test.
        UseRecords({map, packs, fuel, hidden, categories, Record<forms::UIHelperMap>("UIHelperMap"),
                    Record<CurrencyInfo>("Stars")});
        dbReady = true;
        BootFeatures({std::make_shared<MetaCountersFeature>(), std::make_shared<BuildFeature>(),
                      std::make_shared<AdsFeature>(), std::make_shared<ShopFeature>()});
        shop = Get<ShopManager>();
    }
    static std::shared_ptr<ShopCategoryInfo> Category(const std::string& name, int32_t order, bool hidden) {
        auto record = Record<ShopCategoryInfo>(name);
        record->order = order;
        record->hidden = hidden;
        return record;
    }
    static nlohmann::json Price(const std::string& currency, int value) {
        return {{"type", "currencyValuePrice"}, {"target", currency}, {"value", value}};
    }
    static nlohmann::json Reward(const std::string& currency, int value) {
        return {{"type", "currencyValueReward"}, {"target", currency}, {"value", value}};
    }
    static nlohmann::json Product(const std::string& key, const std::string& type, nlohmann::json items,
                                  nlohmann::json more = nlohmann::json::object()) {
        nlohmann::json consume = nlohmann::json::object();
        consume["items"] = std::move(items);
        nlohmann::json product = {{"key", key}, {"type", type}, {"category", "Packs"}};
        product["consume"] = std::move(consume);
        // Written last, so an entry of `more` replaces a default of the same name: {"category",
        // "Refuel"} takes the product out of Packs.
        for (const auto& [name, value] : more.items()) product[name] = value;
        return product;
    }
    static nlohmann::json Pack(const std::string& key, const std::string& currency, int amount, nlohmann::json price,
                               nlohmann::json more = nlohmann::json::object()) {
        nlohmann::json items = nlohmann::json::array();
        // A caller passes nullptr for a free pack. It arrives as a JSON null and adds no price, so
        // the reward is the only item.
        if (!price.is_null()) items.push_back(std::move(price));
        items.push_back(Reward(currency, amount));
        return Product(key, "CurrencyProduct", std::move(items), std::move(more));
    }
    static nlohmann::json Balance(const std::string& currency, int value) {
        return {{"key", currency}, {"type", "Currency"}, {"value", value}};
    }
    // The whole bucket "meta" as a login gives it; every observer reloads, cleared first when `login`.
    void Load(nlohmann::json items, bool login = true) {
        nlohmann::json meta = {{"data", std::move(items)}};
        if (login) meta["all"] = true;
        auto hash = foundation::Hash::FromString(nlohmann::json{{"meta", meta}}.dump());
        // The bucket goes in before the job is created, so that the observers find the new data
        // when they reload. Pump then runs until the job reports that it is done, and only then is
        // it disposed.
        server::ServerRuntimeMetaUtils::LoadBuckets(hash);
        auto job = server::DataObserverUtils::CreateReloadObserversJob(hash, login);
        foundation::AsyncJobUtils::Start(job, nullptr);
        ASSERT_TRUE(Pump([&] { return job->done(); }));
        job->Dispose();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto& item : shop->shopItems()) ids.push_back(item->id());
        return ids;
    }
    std::vector<std::string> Categories() const {
        std::vector<std::string> names;
        for (const auto& category : shop->shopCategories()) names.push_back(category->categoryInfo->name());
        return names;
    }
    std::shared_ptr<CurrencyInfo> Info(const std::string& name) const {
        return app::DBList::GetItem<CurrencyInfo>(name);
    }
    server::CurrencyPriceData Cost(const std::string& currency, int amount) const {
        server::CurrencyPriceData price;
        price.currencyInfo = Info(currency);
        price.amount = amount;
        return price;
    }
    std::shared_ptr<CurrencyPriceLackController> LackController() const {
        return std::make_shared<CurrencyPriceLackController>(shop, Get<ShopCurrencyManager>());
    }
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<IShopProduct>>& products) {
        std::vector<std::string> ids;
        // IShopProduct is cast across to IDataItem to reach the id. The cast is to a reference, so
        // a product that is no data item throws std::bad_cast and does not yield a null.
        for (const auto& product : products) ids.push_back(dynamic_cast<const server::IDataItem&>(*product).id());
        return ids;
    }

    std::shared_ptr<ShopManager> shop;
};

TEST_F(ShopTest, EachSlotShowsItsBestActiveProductElseItsLastEnabledOne) {
    struct Case {
        int coins;
        std::vector<std::string> shown;
    };
    // "daily" holds 9 (500 coins) before 5 (100 coins); "twin" holds two of equal priority, the later first.
    const Case cases[] = {
        {1000, {"daily9", "a", "twin2", "b", "c"}},
        {200, {"daily5", "a", "twin2", "b", "c"}},
        {50, {"daily5", "a", "twin2", "b", "c"}},  // none active: the last enabled in slot order
    };
    // With 1000 coins both daily products can be paid and priority 9 wins. With 200 only the
    // 100-coin one can, so daily5 shows. With 50 neither can, and the last in slot order is daily5
    // again. A slot stands where its first product was loaded: twin2 comes after b in the data but
    // is shown before it, in the place of twin1.
    for (const Case& c : cases) {
        Load({Balance("Coins", c.coins),
              Pack("daily5", "Gems", 1, Price("Coins", 100), {{"slot", "daily"}, {"priority", 5}}),
              Pack("a", "Gems", 1, nullptr),
              Pack("daily9", "Gems", 1, Price("Coins", 500), {{"slot", "daily"}, {"priority", 9}}),
              Pack("twin1", "Gems", 1, nullptr, {{"slot", "twin"}}), Pack("b", "Gems", 1, nullptr),
              Pack("twin2", "Gems", 1, nullptr, {{"slot", "twin"}}), Pack("c", "Gems", 1, nullptr)});
        EXPECT_EQ(Shown(), c.shown) << c.coins;
    }
}

TEST_F(ShopTest, CategoriesShowOnlyVisibleOnesWithProductsInTheirOrder) {
    Load({Pack("fuel", "Fuel", 5, nullptr, {{"category", "Refuel"}}), Pack("coins", "Coins", 100, nullptr),
          Pack("quick", "Coins", 50, nullptr, {{"category", "LackOnly"}}),
          Pack("loose", "Coins", 10, nullptr, {{"category", "None"}})});
    // LackOnly has a product but is hidden, and "None" matches no category record, so neither adds
    // a name.
    EXPECT_EQ(Categories(), (std::vector<std::string>{"Refuel", "Packs"}));
    // The hidden category's pack and the one without a known category are still shown, and offered.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"fuel", "coins", "quick", "loose"}));
    // Of the coin packs of 100, 50 and 10, the 50 is the smallest that covers 40, so the pack from
    // the hidden category is chosen.
    auto best = LackController()->FindBestPack(Cost("Coins", 40));
    ASSERT_TRUE(best);
    EXPECT_EQ(best->id(), "quick");
    EXPECT_EQ(shop->allShopCategories().front()->categoryInfo->name(), "Refuel");
}

TEST_F(ShopTest, OffersShowUntilTheyExpireAndThenLeaveTheirCategory) {
    // Both ends are counted from the fixture's clock, the one that the frames below move on, so
    // the real time of day plays no part.
    const std::string soon = clock->utcNow().AddSeconds(60).ToRoundTripString();
    const std::string past = clock->utcNow().AddSeconds(-60).ToRoundTripString();
    Load({Product("soon", "SpecialOfferProduct", {Price("Coins", 10)},
                  {{"finishAt", soon}, {"imageUrl", "http://x/a.png"}}),
          Product("past", "SpecialOfferProduct", {Price("Coins", 10)}, {{"finishAt", past}}),
          Product("undated", "SpecialOfferProduct", {Price("Coins", 10)})});
    // An offer without an end date is left out just like one whose end has passed; only a date
    // still ahead gets an offer shown.
    EXPECT_EQ(Shown(), std::vector<std::string>{"soon"});
    int categoryChanges = 0, shopChanges = 0;
    // Index 1 is Packs, the category that Product gives these offers by default.
    engine::Subscription a = shop->allShopCategories()[1]->changed.Subscribe([&] { ++categoryChanges; });
    engine::Subscription b = shop->changed.Subscribe([&] { ++shopChanges; });
    // After 59 seconds one is still left. The two frames that follow carry the clock to 61, past
    // the end at 60, so the result does not hang on the exact moment of equality.
    for (int second = 0; second < 59; ++second) Frame(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"soon"});
    for (int second = 0; second < 2; ++second) Frame(1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Categories().empty());
    // The expiry is reported a single time at both levels, by the category that loses the offer
    // and by the shop.
    EXPECT_EQ(categoryChanges, 1);
    EXPECT_EQ(shopChanges, 1);
}

// The popup of a special offer hears its end as the shop retires the offer, once; a pushed offer has no end, and a
// reload of the shop (as after a login) before the end is no end.
TEST_F(ShopTest, AnOffersPopupHearsItsEndOnceWhileAPushedOfferHasNone) {
    const std::string soon = clock->utcNow().AddSeconds(60).ToRoundTripString();
    const nlohmann::json offer = Product("soon", "SpecialOfferProduct", {Price("Coins", 10)}, {{"finishAt", soon}});
    Load({offer});
    auto& special = engine::SceneObject::Create("Special").AddComponent<RemoteOfferDescriptionDataModel>();
    auto& pushed = engine::SceneObject::Create("Pushed").AddComponent<RemoteOfferDescriptionDataModel>();
    auto description = std::make_shared<RemoteOfferDescriptionData>();
    // The id ties the popup's data to the product in the shop, and the end is taken from the
    // loaded product so that both hold the same moment.
    description->offerId = "soon";
    description->expiredAt =
        std::dynamic_pointer_cast<SpecialOfferProductDataItem>(shop->shopItems().front())->expiredAt;
    special.SetItem(engine::Value(description));
    // Nothing is set on this description, neither an offer id nor an end, so the model has no
    // moment to wait for.
    pushed.SetItem(engine::Value(std::make_shared<RemoteOfferDescriptionData>()));
    int specialEnds = 0, pushedEnds = 0;
    engine::Subscription a = special.ended.Subscribe([&] { ++specialEnds; });
    engine::Subscription b = pushed.ended.Subscribe([&] { ++pushedEnds; });
    for (int second = 0; second < 30; ++second) Frame(1);
    // Loaded as a login, so the product is cleared and made again 30 seconds before its end. The
    // model must not take that brief absence for the end.
    Load({offer});
    EXPECT_EQ(specialEnds, 0);
    EXPECT_FALSE(special.hasEnded());
    // Together with the 30 frames above this makes 61 seconds, one past the end.
    for (int second = 0; second < 31; ++second) Frame(1);
    EXPECT_EQ(specialEnds, 1);
    EXPECT_TRUE(special.hasEnded());
    Load({offer}, false);  // the shop changes again after the end
    EXPECT_EQ(specialEnds, 1);
    EXPECT_EQ(pushedEnds, 0);
    EXPECT_FALSE(pushed.hasEnded());
}

TEST_F(ShopTest, OnlyAffordableNonCurrencyProductsThatAreNeitherFreeNorCostlyAreHinted) {
    // Keeps the 5-gem crate out of the hints although the balance of 100 gems would pay for it.
    Info("Gems")->_isCostly = true;
    // Each product but the first fails one condition: "dear" costs 500 against 100 coins, "gems"
    // is priced in the costly currency, "free" has no price at all, and "pack" sells currency.
    // Only "offer", at 50 coins, is left to hint.
    Load({Balance("Coins", 100), Balance("Gems", 100),
          Product("offer", "SpecialOfferProduct", {Price("Coins", 50)},
                  {{"slot", "deal"}, {"finishAt", clock->utcNow().AddSeconds(600).ToRoundTripString()}}),
          Product("dear", "CrateProduct", {Price("Coins", 500)}), Product("gems", "CrateProduct", {Price("Gems", 5)}),
          Product("free", "CrateProduct", nlohmann::json::array()), Pack("pack", "Gems", 5, Price("Coins", 10))});
    const int32_t slot = static_cast<int32_t>(engine::HashText("deal"));
    // The state starts at 0 and merges in the slot's text hash, cast to int32_t, and then 1.
    // Merging is done in steps, so the expected value repeats the same order.
    EXPECT_EQ(shop->hintState(), MetaHash::Merge(MetaHash::Merge(0, slot), 1));
    EXPECT_TRUE(shop->allShopCategories()[1]->hasClaimHint);

    // The load clears the earlier products first, so nothing is left to hint and the state is back
    // at its starting value of 0.
    Load({Balance("Coins", 10)});
    EXPECT_EQ(shop->hintState(), 0);
}

TEST_F(ShopTest, ACooldownCounterGatesTheProductWhileAMissingCounterOnlyDimsIt) {
    // Builds a crate whose price is 1 unit of the named counter. The outermost braces make an
    // array, the inner ones its single price object.
    auto gated = [](const std::string& key, const std::string& counter) {
        return Product(key, "CrateProduct",
                       {{{"type", "periodicCounterValuePrice"}, {"target", counter}, {"value", 1}}});
    };
    const std::string now = clock->utcNow().ToRoundTripString();
    // The counter stands at 0 of 1 and its 60-second cooldown starts now, so "waiting" cannot be
    // paid until it refills. No counter is loaded under the name "nowhere".
    Load({{{"key", "gift"},
           {"type", "PeriodicCounter"},
           {"value", 0},
           {"maxValue", 1},
           {"resetAt", now},
           {"cooldown", 60}},
          gated("waiting", "gift"),
          gated("orphan", "nowhere")});
    auto product = [&](const std::string& id) {
        for (const auto& item : shop->shopItems())
            if (item->id() == id) return item;
        // The lambda's return type is deduced and both returns must agree on it, so the empty
        // pointer is spelled out in full instead of nullptr.
        return std::shared_ptr<ShopProductDataItemBase>();
    };
    ASSERT_TRUE(product("waiting") && product("orphan"));
    EXPECT_FALSE(ShopUtils::IsProductAvailable(*product("waiting")));
    EXPECT_TRUE(ShopUtils::IsProductAvailable(*product("orphan")));  // can be bought, though never active
    // One second more than the cooldown. The counter refills as time passes, with no new load in
    // between.
    for (int second = 0; second < 61; ++second) Frame(1);
    EXPECT_TRUE(ShopUtils::IsProductAvailable(*product("waiting")));
}

TEST_F(ShopTest, ALackOffersTheSmallestPackThatCoversThePriceElseTheLargest) {
    // The packs are loaded out of order, so a right answer cannot come from their position. The
    // gem pack is larger than every coin pack and would show up if the currency were not compared.
    Load({Pack("p1000", "Coins", 1000, nullptr), Pack("p100", "Coins", 100, nullptr),
          Pack("p500", "Coins", 500, nullptr), Pack("gems", "Gems", 5000, nullptr)});
    auto lack = LackController();
    struct Case {
        int price;
        const char* pack;
    };
    // For 300 both 500 and 1000 would do and the smaller wins; for 500 an equal amount counts as
    // covering; for 2000 nothing is enough, so the largest is offered; for 1 even the smallest
    // pack covers it.
    for (const Case& c : {Case{300, "p500"}, Case{500, "p500"}, Case{2000, "p1000"}, Case{1, "p100"}}) {
        auto best = lack->FindBestPack(Cost("Coins", c.price));
        ASSERT_TRUE(best) << c.price;
        EXPECT_EQ(best->id(), c.pack) << c.price;
    }
    // No pack gives Scrap, so there is no largest one to fall back on and the result is empty.
    EXPECT_FALSE(lack->FindBestPack(Cost("Scrap", 10)));
}

TEST_F(ShopTest, AnEnergyLackOffersTheAdRefillFirstThenTheCurrencyOne) {
    const nlohmann::json ad = {{"type", "adCreditPrice"}, {"target", "shop_energy"}};
    Load({Pack("gems1", "Fuel", 10, Price("Gems", 5)), Pack("ad1", "Fuel", 3, ad),
          Pack("gems2", "Fuel", 20, Price("Gems", 9)), Pack("ad2", "Fuel", 3, ad), Pack("free", "Fuel", 1, nullptr)});
    // The ad refill leads although gems1 was loaded before it. One offer of each kind is taken,
    // the first loaded here, so gems2 and ad2 are left out, and so is the free pack, which has
    // neither kind of price.
    EXPECT_EQ(Ids(LackController()->FindEnergyOffers(Cost("Fuel", 1))), (std::vector<std::string>{"ad1", "gems1"}));
    Load({Pack("gems1", "Fuel", 10, Price("Gems", 5))});
    // Without an ad refill the list is just the currency offer, with no empty entry holding the
    // first place.
    EXPECT_EQ(Ids(LackController()->FindEnergyOffers(Cost("Fuel", 1))), std::vector<std::string>{"gems1"});
}

TEST_F(ShopTest, PricesOutsideTheFourCurrenciesOrWithoutOneAreRefused) {
    auto lack = LackController();
    lack->ResolveLack(Cost("Stars", 5), {});
    // A default price carries no currency record, and it gets its own message, apart from the one
    // for a currency that is not known.
    lack->ResolveLack(server::CurrencyPriceData{}, {});
    EXPECT_EQ(logs, (std::vector<std::string>{"Unknown currency: Stars", "No currency info in price"}));
    // A known currency without its lack screen passes silently.
    lack->ResolveLack(Cost("Scrap", 5), {});
    EXPECT_EQ(logs.size(), 2u);
    // None of the three calls above may leave an activity running.
    EXPECT_TRUE(Get<ShopCurrencyManager>()->activities().empty());
}

TEST_F(ShopTest, OneLackLivesAtATimeAndCompletesOnceWhenTheBalanceArrives) {
    auto manager = Get<ShopCurrencyManager>();
    // The list of offered products is empty here: these activities resolve by the balance reaching
    // the price, not by a purchase.
    auto first = std::make_shared<CurrencyLackResolveActivity>(
        std::make_shared<server::CurrencyPriceData>(Cost("Coins", 300)), std::vector<std::shared_ptr<IShopProduct>>{});
    auto second = std::make_shared<CurrencyLackResolveActivity>(
        std::make_shared<server::CurrencyPriceData>(Cost("Coins", 300)), std::vector<std::shared_ptr<IShopProduct>>{});
    std::vector<std::string> told;
    manager->StartActivity(first);
    engine::Subscription a = first->completed.Subscribe(
        [&](bool resolved) { told.push_back(resolved ? "first resolved" : "first cancelled"); });
    // Starting the second completes the first with false before the second takes its place, so the
    // manager holds one activity, not a queue.
    manager->StartActivity(second);
    EXPECT_EQ(told, std::vector<std::string>{"first cancelled"});
    ASSERT_EQ(manager->activities().size(), 1u);
    engine::Subscription b = second->completed.Subscribe(
        [&](bool resolved) { told.push_back(resolved ? "second resolved" : "second cancelled"); });

    // One coin short of the price of 300, so nobody is told anything yet and the size stays at 1.
    Load({Balance("Coins", 299)}, false);
    EXPECT_EQ(told.size(), 1u);
    Load({Balance("Coins", 300)}, false);  // exactly the price
    EXPECT_EQ(told, (std::vector<std::string>{"first cancelled", "second resolved"}));
    EXPECT_TRUE(manager->activities().empty());  // destroyed, yet the later subscriber was told
    // The activity has already completed, so a later Complete is ignored and its subscribers do
    // not hear a second, contrary result.
    second->Complete(false);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(ShopTest, ABoughtPackRaisesTheBalanceOnTheServersReplyAndResolvesTheLack) {
    Login();
    ASSERT_TRUE(GameCommand("Menu", "open", {{"source", "app"}}));
    std::shared_ptr<ShopProductDataItemBase> pack;
    // The pack comes from the catalogue that the login brought, not from Load. If no item has this
    // id the pointer stays empty and the assertion below stops the test.
    for (const auto& item : shop->shopItems())
        if (item->id() == "coins_small") pack = item;
    ASSERT_TRUE(pack);
    auto lack =
        std::make_shared<CurrencyLackResolveActivity>(std::make_shared<server::CurrencyPriceData>(Cost("Coins", 2000)),
                                                      std::vector<std::shared_ptr<IShopProduct>>{pack});
    bool resolved = false;
    Get<ShopCurrencyManager>()->StartActivity(lack);
    // Subscribed before the purchase is sent, so the completion cannot be missed.
    engine::Subscription subscription = lack->completed.Subscribe([&](bool value) { resolved = value; });
    shop->PurchaseItem(pack, {"CoinsLackScreen"});
    // The purchase gets no callback here: the wait ends only when the activity itself reports that
    // it is resolved.
    ASSERT_TRUE(Pump([&] { return resolved; }));
    // The new balance of 2500 covers the price of 2000, which is what completes the lack with
    // true.
    EXPECT_EQ(Get<CurrenciesManager>()->GetCurrencyValue(Info("Coins").get()), 2500);
    EXPECT_EQ(Get<CurrenciesManager>()->GetCurrencyValue(Info("Gems").get()), 40);
}

TEST_F(ShopTest, TheSimulatorFillsTheStandardPacksAndRefusesPurchasesAsAValue) {
    // The products are set directly, with no reply to trigger a reload, so the explicit Refresh
    // makes the shop rebuild its items and categories from them.
    shop->SetProducts(SimulatorShopApi::CreateStandardItems());
    shop->Refresh();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"energy_ads", "coins_1", "coins_2", "coins_3", "coins_4", "coins_5",
                                                 "coins_6"}));
    EXPECT_EQ(Categories(), (std::vector<std::string>{"Refuel", "Packs"}));
    auto last = std::dynamic_pointer_cast<CurrencyShopProductDataItem>(shop->shopItems().back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->amount, 300000);
    EXPECT_EQ(last->title, "Coins pack #6");
    SimulatorShopApi api;
    // The refusal comes back as a false result, so a caller has to test the value and cannot rely
    // on an exception.
    EXPECT_FALSE(Run(api.Purchase("coins_1", {})));
}

}  // namespace
}  // namespace mv8k::meta
