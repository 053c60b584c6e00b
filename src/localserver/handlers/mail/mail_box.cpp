/*
 * Keeps a player's mail as items of the server bucket and loads the texts the server sends on its
 * own. PostMail stores a message with its rewards, ListMail copies the messages into the command's
 * result, and ConsumeMail grants the rewards and drops the message. Other kinds of item can share
 * the bucket, so reading goes by item type.
 */
#include "localserver/handlers/mail/mail_box.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/json_fields.h"
#include "localserver/handlers/reward_grant.h"
#include "localserver/server_time.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// {"items": [{"type", "target", "value"}]} from a YAML list of such maps.
nlohmann::json ReadRewards(const YAML::Node& list) {
    // A reward without "type" is a currency reward. "target" and "value" are required: a missing
    // one throws, which MailRules::Load reports as an error.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& node : list)
        items.push_back({{"type", node["type"].as<std::string>("currencyValueReward")},
                         {"target", node["target"].as<std::string>()},
                         {"value", node["value"].as<int64_t>()}});
    return {{"items", std::move(items)}};
}

MailMessage ReadMessage(const YAML::Node& node) {
    return {node["title"].as<std::string>(), node["text"].as<std::string>(), ReadRewards(node["rewards"])};
}

std::optional<Item> FindMail(CommandContext& context) {
    std::optional<Item> item = context.transaction.Get(context.player, serverBucket, context.item);
    if (!item || item->type != mailItemType) return std::nullopt;
    return item;
}

}  // namespace

std::optional<MailRules> MailRules::Load(const std::filesystem::path& content, std::string& error) {
    const std::filesystem::path file = content / "mail.yaml";
    try {
        const YAML::Node root = YAML::LoadFile(file.string());
        MailRules rules;
        // Without this section the rules still load and rises send no mail. A section that lacks
        // its title or text fails the load instead.
        if (root["divisionRise"]) rules.divisionRise = ReadMessage(root["divisionRise"]);
        return rules;
    } catch (const std::exception& fault) {
        error = fmt::format("{}: {}", file.string(), fault.what());
        return std::nullopt;
    }
}

void PostMail(Transaction& transaction, int64_t player, const std::string& origin, const MailMessage& message) {
    transaction.Put(player, Item{serverBucket,
                                 fmt::format("mail-{}-{}", origin, transaction.now()),
                                 mailItemType,
                                 {{"title", message.title}, {"text", message.text}, {"rewards", message.rewards}}});
}

void PostDivisionRiseMail(CommandContext& context, const MailRules* rules, const std::string& division) {
    if (rules && rules->divisionRise) PostMail(context.transaction, context.player, division, *rules->divisionRise);
}

Refusal ListMail(CommandContext& context) {
    nlohmann::json items = nlohmann::json::array();
    for (const Item& item : context.transaction.List(context.player, serverBucket)) {
        if (item.type != mailItemType) continue;
        nlohmann::json entry = item.fields;
        // Set after the stored fields are copied, so key, type and time replace any stored fields
        // of those names.
        entry["key"] = item.key;
        entry["type"] = item.type;
        // The time of the last write, so storing a message again would make it look newer.
        entry["time"] = FormatRoundTrip(item.updatedAt);
        items.push_back(std::move(entry));
    }
    context.result["items"] = std::move(items);
    return std::nullopt;
}

bool IsMail(CommandContext& context) {
    return FindMail(context).has_value();
}

// Looks the message up itself and so does not depend on an earlier IsMail. A message already
// consumed is refused, which keeps its rewards from being granted twice.
Refusal ConsumeMail(CommandContext& context) {
    std::optional<Item> message = FindMail(context);
    if (!message) return "This message is no longer there.";
    const nlohmann::json rewards = message->fields.value("rewards", nlohmann::json::object());
    // Granting comes before the removal, so a refused grant returns with the message still in the
    // box.
    if (Refusal refused = GrantAndShowRewards(context, rewards, "reward-" + message->key)) return refused;
    context.transaction.Drop(context.player, serverBucket, message->key);
    return std::nullopt;
}

}  // namespace mv8k::localserver
