/*
 * Enters the app component source, the condition delegate and the message types in the engine's
 * shared registry. Each entry ties a C++ type to a fixed name and to the module string that this
 * name starts with. Enums and nested element types go in ahead of the type that owns them.
 */
#include "binding/library/binding_messages.h"
#include "binding/library/data_source_app_component.h"
#include "binding/register_feature_types.h"

namespace mv8k::binding {

void RegisterLibraryTypes() {
    using namespace registration;
    auto& types = engine::Types();
    types.Add<DataSourceAppComponent>("Velmora.AppComponents.Binding.DataSourceAppComponent",
                                      "Velmora.AppComponents.Binding");
    // The value names are given apart from the enumerators, so renaming an enumerator in C++
    // leaves the registered name as it is.
    types.AddEnum<ConditionDelegate::ConditionMode>("Velmora.Binding.ConditionDelegate.ConditionMode", module)(
        "And", ConditionDelegate::ConditionMode::And)("Or", ConditionDelegate::ConditionMode::Or);
    types.Add<ConditionDelegate::ConditionElement>("Velmora.Binding.ConditionDelegate.ConditionElement", module);
    types.Add<ConditionDelegate>("Velmora.Binding.ConditionDelegate", module);
    types.Add<StartMessage>("Velmora.Binding.StartMessage", module);
    // This entry and the next two belong to another module than their neighbours, so the name
    // prefix and the second argument differ together.
    types.Add<EnableMessage>("Velmora.Extended.Binding.EnableMessage", "Velmora.Extended.Binding");
    types.Add<DisableMessage>("Velmora.Extended.Binding.DisableMessage", "Velmora.Extended.Binding");
    types.Add<DelayedMessage>("Velmora.Extended.Binding.DelayedMessage", "Velmora.Extended.Binding");
    types.Add<SendMessageLoop>("Velmora.Binding.SendMessageLoop", module);
    types.Add<EventTranslator>("Velmora.Binding.EventTranslator", module);
    types.Add<MessageWithParams>("Velmora.Binding.MessageWithParams", module);
    types.AddEnum<MessageTable::StateMode>("Velmora.Binding.MessageTable.StateMode", module)(
        "First", MessageTable::StateMode::First)("Every", MessageTable::StateMode::Every);
    types.Add<MessageTable::MessageState>("Velmora.Binding.MessageTable.MessageState", module);
    types.Add<MessageTable>("Velmora.Binding.MessageTable", module);
}

}  // namespace mv8k::binding
