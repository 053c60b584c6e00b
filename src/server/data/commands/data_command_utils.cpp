#include "server/data/commands/data_command_utils.h"

#include "foundation/json/json_values_utils.h"

namespace mv8k::server::DataCommandUtils {

namespace Json = foundation::JsonValuesUtils;

std::shared_ptr<DataCommand> TryCreateDataCommandFromJson(const std::shared_ptr<IDataItem>& owner,
                                                          const DataItemSerializationContext& context,
                                                          std::string_view name) {
    auto child = Json::GetChild(context.json, name);
    if (!child) return nullptr;
    auto command = std::make_shared<DataCommand>();
    command->commandName = std::string(name);
    DeserializeDataCommand(*command, owner, context, child);
    return command;
}

std::shared_ptr<DataCommand> CreateDataCommandFromJson(const std::shared_ptr<IDataItem>& owner,
                                                       const DataItemSerializationContext& context,
                                                       std::string_view name) {
    if (auto command = TryCreateDataCommandFromJson(owner, context, name)) return command;
    auto command = std::make_shared<DataCommand>();
    command->commandName = std::string(name);
    return command;
}

void DeserializeDataCommand(DataCommand& command, const std::shared_ptr<IDataItem>& owner,
                            const DataItemSerializationContext& context,
                            const std::shared_ptr<foundation::Hash>& commandJson) {
    DeserializeDataCommand(
        command, DataCommandSerializationContext{context.bucket, owner, commandJson, context.commandItemProvider,
                                                 context.commandItemSerializer});
}

void DeserializeDataCommand(DataCommand& command, const DataCommandSerializationContext& context) {
    if (!context.json) return;
    for (const std::shared_ptr<foundation::Hash>& entry : Json::GetChildren(context.json, "items")) {
        if (!entry) continue;  // an element that is no object
        if (auto item = CreateAndDeserializeDataCommandItem(entry, command, context))
            command.items.push_back(std::move(item));
    }
}

std::shared_ptr<IDataCommandItem> CreateAndDeserializeDataCommandItem(const std::shared_ptr<foundation::Hash>& json,
                                                                      DataCommand& command,
                                                                      const DataCommandSerializationContext& context) {
    if (!context.commandItemProvider) return nullptr;
    auto item = context.commandItemProvider->CreateFromJson(Json::GetString(json, "type"));
    if (!item) return nullptr;
    if (context.commandItemSerializer)
        context.commandItemSerializer->Deserialize(
            *item, DataCommandItemSerializationContext{context.bucket, context.ownerDataItem, &command, json});
    return item;
}

}  // namespace mv8k::server::DataCommandUtils
