/*
 * Turns one mail message from JSON into a data item and exposes the message that screens read
 * through named getters. The reward list is not parsed on its own: it is taken from the command
 * built out of the same JSON.
 */
#include "meta/mail/mail_data.h"

#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "meta/rewards/reward_utils.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

void MailMessageDataItemSerializer::Deserialize(MailMessageDataItem& item,
                                                const server::DataItemSerializationContext& context) {
    item.text = Json::GetString(context.json, "text");
    item.createdAt = Json::GetDateTime(context.json, "time");
    item.title = Json::GetString(context.json, "title");
    // Must run before the next line, which reads the rewards out of this command. That call only
    // borrows the raw pointer, and the item keeps its share of the ownership.
    item.consumeCommand = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, "rewards");
    RewardUtils::GetRewardsFromCommand(item.consumeCommand.get(), item.rewards);
}

void MailMessageData::Describe(engine::TypeBuilder<MailMessageData>& type) {
    type.Base<foundation::IChangeable>()
        .Property("id", [](const MailMessageData& data) { return data.id; })
        .Property("createdAt", [](const MailMessageData& data) { return data.createdAt; })
        .Property("text", [](const MailMessageData& data) { return data.text; })
        .Property("title", [](const MailMessageData& data) { return data.title; })
        .Property("rewards", [](const MailMessageData& data) { return data.rewards; });
}

}  // namespace mv8k::meta
