#pragma once

#include <memory>
#include <string_view>

#include "server/data/commands/data_command.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::server::RuntimeMetaUtils {

inline void ApplyRuntimeMetaSettings(IRuntimeMetaSettingsProvider& provider) {
    provider.SetupRuntimeMeta(AppRuntimeMetaSettings::settings());
}
// The command under `name` read with the application's command items; null when the child is missing.
std::shared_ptr<DataCommand> TryCreateDataCommandFromJson(const std::shared_ptr<foundation::Hash>& json,
                                                          std::string_view name);
// The same, but an empty command named `name` when the child is missing.
std::shared_ptr<DataCommand> CreateDataCommandFromJson(const std::shared_ptr<foundation::Hash>& json,
                                                       std::string_view name);
// A command item of the context's "type" read with the application's readers; null for an unknown type.
std::shared_ptr<IDataCommandItem> DeserializeAction(const DataCommandItemSerializationContext& context);

}  // namespace mv8k::server::RuntimeMetaUtils
