#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time/date_time.h"
#include "foundation/change/changeable.h"
#include "meta/rewards/reward_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// "MessageBoxItem" of the mail box's reply: the item's key is the message's id.
class MailMessageDataItem : public server::DataItem {
public:
    std::string text;
    engine::DateTime createdAt;
    std::string title;
    std::shared_ptr<server::DataCommand> consumeCommand;
    RewardList rewards;
};

// "text", "time", "title" and the reward items of "rewards".
class MailMessageDataItemSerializer final : public server::ITypedDataItemSerializer<MailMessageDataItem> {
public:
    void Deserialize(MailMessageDataItem& item, const server::DataItemSerializationContext& context) override;
};

// One message of the box as the screens show it.
class MailMessageData : public foundation::IChangeable, public server::IData {
public:
    std::string id;
    engine::DateTime createdAt;
    std::string text;
    std::string title;
    RewardList rewards;

    static void Describe(engine::TypeBuilder<MailMessageData>& type);
};

struct MailBoxReloadResultData {
    std::vector<std::shared_ptr<MailMessageData>> messages;
};

}  // namespace mv8k::meta
