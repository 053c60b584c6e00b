/*
 * Keeps a player's stored shop in line with the loaded rules and sells from it. StockShop clears
 * stale products, hands out offers and writes what is missing; BuyShopItem then works from the
 * player's own stored copy, so the price paid is the one last stocked, whatever the rules say now.
 * Both work through the command's transaction, and purchases leave an action in the player's
 * actions bucket. Which offers were already given is remembered in the server's own bucket, apart
 * from the products themselves.
 */
#include "localserver/handlers/shop/shop_handler.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/crates/crate_draw.h"
#include "localserver/handlers/json_fields.h"
#include "localserver/handlers/price_payment.h"
#include "localserver/handlers/quick_race/refill_balance.h"
#include "localserver/new_player_kit.h"
#include "localserver/server_time.h"

namespace mv8k::localserver {
namespace {

constexpr std::array<std::string_view, 3> productTypes{"CurrencyProduct", "CrateProduct", "SpecialOfferProduct"};

bool IsReward(std::string_view type) {
    return type == "currencyValueReward" || type == "growingCurrencyValueReward";
}

// The value of a "PeriodicCounter" at `now`: its "value" since "resetAt", back to "maxValue" once "cooldown"
// seconds have passed since. The client counts it the same way.
int64_t CounterValue(const nlohmann::json& fields, int64_t now) {
    const int64_t maximum = fields.value("maxValue", int64_t{0});
    const auto resetAt = fields.find("resetAt");
    std::optional<int64_t> at;
    if (resetAt != fields.end() && resetAt->is_string()) at = ParseRoundTrip(resetAt->get<std::string>());
    // The cooldown is in seconds and the clock in ticks: 1.5 becomes 1.5 times ticksPerSecond, cut
    // to whole ticks.
    const auto cooldown = static_cast<int64_t>(NumberOf(fields, "cooldown") * static_cast<double>(ticksPerSecond));
    // A counter never reset, or whose "resetAt" cannot be read, is full. The end is inclusive:
    // with a cooldown of 60 seconds it is full again at exactly 60.
    if (!at || now - *at >= cooldown) return maximum;
    return fields.value("value", int64_t{0});
}

// "periodicCounterValuePrice": the counter "target" must have reached "value"; the purchase takes that much
// and the counter's period starts again.
Refusal TakeCounter(CommandContext& context, const nlohmann::json& entry) {
    const auto target = entry.find("target");
    const auto value = entry.find("value");
    // Malformed content raises an exception, while a counter that the player lacks or that is too
    // low is an ordinary refusal.
    if (target == entry.end() || !target->is_string() || value == entry.end() || !value->is_number_integer())
        throw std::runtime_error("a malformed periodicCounterValuePrice item");
    std::optional<Item> counter = context.transaction.Get(context.player, metaBucket, target->get<std::string>());
    if (!counter || counter->type != "PeriodicCounter") return "This item is not available.";
    const int64_t now = context.transaction.now();
    const int64_t current = CounterValue(counter->fields, now);
    if (current < value->get<int64_t>()) return "This is not ready yet.";
    // The remainder is stored and the cooldown runs from this purchase. From 3 with a price of 2,
    // 1 is left; a second purchase before the cooldown ends reads 1 and is refused.
    counter->fields["value"] = current - value->get<int64_t>();
    counter->fields["resetAt"] = FormatRoundTrip(now);
    context.transaction.Put(context.player, std::move(*counter));
    return std::nullopt;
}

// A special offer without a readable "finishAt" counts as ended, and so does one at its very
// finish tick. Products of other types do not run out.
bool HasRunOut(const Item& item, int64_t now) {
    if (item.type != "SpecialOfferProduct") return false;
    const std::optional<int64_t> finish = ParseRoundTrip(TextOf(item.fields, "finishAt"));
    return !finish || *finish <= now;
}

// The offers the player reaches at their level and has not been given yet.
void GiveOffers(CommandContext& context, const ShopRules& rules) {
    // Without an "ExpFeature" the level is 0, so an offer that names a higher "fromLevel" waits.
    const std::optional<Item> exp = context.transaction.FirstOfType(context.player, metaBucket, "ExpFeature");
    const int64_t level = exp ? exp->fields.value("currentLevel", int64_t{0}) : 0;
    Item state =
        context.transaction.Get(context.player, serverBucket, "shop").value_or(Item{serverBucket, "shop", "Shop"});
    // This is a reference into `state`: the keys pushed below land in the item that is stored at
    // the end, and it must not be used once `state` is moved.
    nlohmann::json& given = state.fields["givenOffers"];
    if (!given.is_array()) given = nlohmann::json::array();
    bool changed = false;
    const int64_t now = context.transaction.now();
    for (const Item& offer : rules.offers) {
        if (offer.fields.value("fromLevel", int64_t{0}) > level) continue;
        // A key stays in this list after its offer was bought or ran out, which is what keeps the
        // offer from coming back at the next stocking.
        if (std::find(given.begin(), given.end(), offer.key) != given.end()) continue;
        Item item = offer;
        item.fields.erase("fromLevel");
        // A "meta" offer gets its own time window: 48 "hours" put "finishAt" 172800 seconds after
        // now. An offer for another bucket is written as the rules have it, less "fromLevel".
        if (item.bucket == metaBucket) {
            item.fields.erase("hours");
            item.fields["startedAt"] = FormatRoundTrip(now);
            item.fields["finishAt"] =
                FormatRoundTrip(now + offer.fields.value("hours", int64_t{0}) * 3600 * ticksPerSecond);
        }
        context.transaction.Put(context.player, std::move(item));
        given.push_back(offer.key);
        changed = true;
    }
    if (changed) context.transaction.Put(context.player, std::move(state));
}

}  // namespace

// The offers are read only when the items could be, so `error` still tells of the first file that
// failed.
std::optional<ShopRules> ShopRules::Load(const std::filesystem::path& content, std::string& error) {
    std::optional<std::vector<Item>> items = LoadBucketItems(content / "shop.yaml", error);
    std::optional<std::vector<Item>> offers = items ? LoadBucketItems(content / "offers.yaml", error) : std::nullopt;
    if (!offers) return std::nullopt;
    ShopRules rules;
    // Items of other buckets in shop.yaml are passed over without an error; offers keep whatever
    // bucket they name.
    for (auto& item : *items)
        if (item.bucket == metaBucket) rules.items.push_back(std::move(item));
    rules.offers = std::move(*offers);
    return rules;
}

bool IsShopProduct(const Item& item) {
    for (const auto type : productTypes)
        if (item.type == type) return true;
    return false;
}

void StockShop(CommandContext& context, const ShopRules& rules) {
    const int64_t now = context.transaction.now();
    for (const auto& held : context.transaction.List(context.player, metaBucket)) {
        if (!IsShopProduct(held)) continue;
        bool listed = false;
        // Products are matched by key alone here. One whose fields changed is therefore kept and
        // overwritten by the last loop, not deleted.
        for (const auto& item : rules.items) listed = listed || item.key == held.key;
        for (const auto& offer : rules.offers) listed = listed || (offer.key == held.key && !HasRunOut(held, now));
        if (!listed) context.transaction.Delete(context.player, metaBucket, held.key);
    }
    GiveOffers(context, rules);
    for (const auto& item : rules.items) {
        std::optional<Item> held = context.transaction.Get(context.player, metaBucket, item.key);
        // A counter keeps its state once the player has it; a product follows the rules.
        if (held && held->type == item.type && (!IsShopProduct(item) || held->fields == item.fields)) continue;
        context.transaction.Put(context.player, item);
    }
}

// Works in the order offer check, price, counters and rewards, then the action. Steps already
// taken are not undone here, so each refusal must reach the caller.
Refusal BuyShopItem(CommandContext& context, const CrateRules& crates, const PartRules& parts) {
    std::optional<Item> product = context.transaction.Get(context.player, metaBucket, context.item);
    if (!product || !IsShopProduct(*product)) return "This item is not available.";
    if (product->type == "SpecialOfferProduct") {
        if (HasRunOut(*product, context.transaction.now())) return "This offer has ended.";
        // `product` is a local copy, so its key and "consume" can still be read after the item is
        // deleted.
        context.transaction.Delete(context.player, metaBucket, product->key);
    }
    const nlohmann::json consume = product->fields.value("consume", nlohmann::json::object());
    // PayPrice gets the whole command. The loop below handles just counters and currency rewards
    // and skips entries of other types.
    if (Refusal refused = PayPrice(context, consume)) return refused;
    nlohmann::json rewards = nlohmann::json::array();
    if (consume.is_object() && consume.contains("items") && consume["items"].is_array())
        for (const auto& entry : consume["items"]) {
            const std::string type = entry.is_object() ? entry.value("type", "") : "";
            if (type == "periodicCounterValuePrice") {
                if (Refusal refused = TakeCounter(context, entry)) return refused;
            } else if (IsReward(type)) {
                const auto target = entry.find("target");
                const auto value = entry.find("value");
                if (target == entry.end() || !target->is_string() || value == entry.end() ||
                    !value->is_number_integer())
                    throw std::runtime_error("a malformed reward item");
                if (Refusal refused = ChangeBalance(context, target->get<std::string>(), value->get<int64_t>()))
                    return refused;
                rewards.push_back(entry);
            }
        }
    // The tick in the key keeps the actions of purchases made at different times apart, so a later
    // one does not replace an earlier one still waiting.
    const std::string action = "shop-" + product->key + "-" + std::to_string(context.transaction.now());
    if (product->type == "CrateProduct")
        return QueueCrate(context, crates, parts, TextOf(product->fields, "info"), action, "shop");
    context.transaction.Put(
        context.player, Item{actionsBucket, action, "RewardAction", {{"consume", {{"items", std::move(rewards)}}}}});
    return std::nullopt;
}

}  // namespace mv8k::localserver
