#pragma once

#include <memory>
#include <string_view>

#include "server/data/commands/data_command.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::server::DataCommandUtils {

// The command under `name` of the context's object; null when there is no child object there.
std::shared_ptr<DataCommand> TryCreateDataCommandFromJson(const std::shared_ptr<IDataItem>& owner,
                                                          const DataItemSerializationContext& context,
                                                          std::string_view name);
// The same, but an empty command named `name` when the child is missing.
std::shared_ptr<DataCommand> CreateDataCommandFromJson(const std::shared_ptr<IDataItem>& owner,
                                                       const DataItemSerializationContext& context,
                                                       std::string_view name);
void DeserializeDataCommand(DataCommand& command, const std::shared_ptr<IDataItem>& owner,
                            const DataItemSerializationContext& context,
                            const std::shared_ptr<foundation::Hash>& commandJson);
// Appends one item per object of "items" whose "type" has a class; other entries are skipped silently.
void DeserializeDataCommand(DataCommand& command, const DataCommandSerializationContext& context);
std::shared_ptr<IDataCommandItem> CreateAndDeserializeDataCommandItem(const std::shared_ptr<foundation::Hash>& json,
                                                                      DataCommand& command,
                                                                      const DataCommandSerializationContext& context);

}  // namespace mv8k::server::DataCommandUtils
