#include "server/data/commands/runtime_meta_utils.h"

#include "foundation/json/json_values_utils.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::server::RuntimeMetaUtils {

namespace Json = foundation::JsonValuesUtils;

std::shared_ptr<DataCommand> TryCreateDataCommandFromJson(const std::shared_ptr<foundation::Hash>& json,
                                                          std::string_view name) {
    RuntimeMetaSettings& settings = AppRuntimeMetaSettings::settings();
    return DataCommandUtils::TryCreateDataCommandFromJson(
        nullptr, {nullptr, json, &settings.commandItemProvider(), &settings.commandItemSerializer()}, name);
}

std::shared_ptr<DataCommand> CreateDataCommandFromJson(const std::shared_ptr<foundation::Hash>& json,
                                                       std::string_view name) {
    RuntimeMetaSettings& settings = AppRuntimeMetaSettings::settings();
    return DataCommandUtils::CreateDataCommandFromJson(
        nullptr, {nullptr, json, &settings.commandItemProvider(), &settings.commandItemSerializer()}, name);
}

std::shared_ptr<IDataCommandItem> DeserializeAction(const DataCommandItemSerializationContext& context) {
    RuntimeMetaSettings& settings = AppRuntimeMetaSettings::settings();
    auto item = settings.commandItemProvider().CreateFromJson(Json::GetString(context.json, "type"));
    if (item) settings.commandItemSerializer().Deserialize(*item, context);
    return item;
}

}  // namespace mv8k::server::RuntimeMetaUtils
