#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

class Transaction;

// A player's mail is kept in the bucket "server", one item of this type a message; only "MessageBoxFeature"
// "all" sends it.
inline constexpr const char* mailItemType = "MessageBoxItem";
inline constexpr const char* mailBoxFeatureKey = "MessageBoxFeature";

// One message as the server writes it: "title", "text" and "rewards" ({"items": currency rewards}).
struct MailMessage {
    std::string title;
    std::string text;
    nlohmann::json rewards = nlohmann::json::object();
};

// The messages the server writes on its own, read from mail.yaml.
struct MailRules {
    std::optional<MailMessage> divisionRise;  // when the player rises to the next division

    // None and a reason naming the file when it cannot be read.
    static std::optional<MailRules> Load(const std::filesystem::path& content, std::string& error);
};

// Puts a message in the player's box under a key of its own, made of `origin` and the time; the message's
// "time" is that of the write. The division rise posts here, and so does whatever else gives mail.
void PostMail(Transaction& transaction, int64_t player, const std::string& origin, const MailMessage& message);
// The message of a rise to `division`, when the rules have one.
void PostDivisionRiseMail(CommandContext& context, const MailRules* rules, const std::string& division);

// "MessageBoxFeature" "all": "result": {"items": the messages, oldest first}.
Refusal ListMail(CommandContext& context);
// "consume" of a message by its key: grants its rewards, queues a "RewardAction" showing them and removes it.
// False when the key is no message of the player's, so that the caller can try other kinds of item.
bool IsMail(CommandContext& context);
Refusal ConsumeMail(CommandContext& context);

}  // namespace mv8k::localserver
