#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/events/game_event_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::server {

class IActionData : public IData {
public:
    virtual const std::string& actionId() const = 0;
    // Unset for an action whose class was not registered (nothing was read); "" when "group" is missing.
    // The two differ: actions group only with equal texts.
    virtual const std::optional<std::string>& groupId() const = 0;
    virtual bool skipConsume() const = 0;
};

// Base of every action item class of the "actions" bucket.
class ActionDataItemBase : public DataItem, public IActionData {
public:
    const std::string& actionId() const override { return id(); }
    const std::optional<std::string>& groupId() const override { return group; }
    bool skipConsume() const override { return nonConsumable; }

    std::optional<std::string> group;
    bool nonConsumable = false;
    bool isTutorialAction = false;
    int32_t tutorialActionIndex = 0;
    int32_t tutorialGroupSize = 0;
    std::string title;
    std::string description;
};

// "group", "nonConsumable", "stepId", "stepsCount", "title" and "description", each with its default.
void ReadActionDataItemBase(ActionDataItemBase& item, const std::shared_ptr<foundation::Hash>& json);

// Reads the fields of ActionDataItemBase; feature serializers derive from it and read their own as well.
template <class T>
class ActionDataItemBaseSerializer : public ITypedDataItemSerializer<T> {
public:
    void Deserialize(T& item, const DataItemSerializationContext& context) override {
        ReadActionDataItemBase(item, context.json);
    }
};

// What every action job completes with.
struct ActionConsumeData {
    std::shared_ptr<IActionData> actionData;
    std::string consumeMethod;  // the server command that consumes the action
    bool skipConsume = false;
};

enum class ActionQueueResultCode : int32_t { Done = 0, Canceled = 1 };

struct ActionStartedGameEventData : app::IGameEventData {
    std::shared_ptr<IActionData> actionData;
};
struct ActionCompletedGameEventData : app::IGameEventData {
    std::shared_ptr<IActionData> actionData;
};

}  // namespace mv8k::server
