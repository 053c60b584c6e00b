/*
 * Answers lookups by key with bound property values or with callbacks that invoke messages. Both
 * lookups walk their entries in order and take the first matching key, so a later duplicate is
 * never reached. The value table registers the target of each entry as a data source, and its
 * update step raises the changed event that dependants subscribe to.
 */
#include "forms/args/gui_form_value_tables.h"

#include "app/db/db_item.h"
#include "engine/core/type_builder.h"

namespace mv8k::forms {

void GUIFormValueTable::ValueData::Describe(engine::TypeBuilder<ValueData>& type) {
    type.Field("key", &ValueData::key).Field("valueProperty", &ValueData::valueProperty);
}

bool GUIFormValueTable::Init() {
    // One entry that fails to initialize ends the loop and makes the whole table report failure.
    for (auto& entry : values)
        if (!entry.valueProperty.Initialize<engine::Value>(true)) return false;
    return true;
}

void GUIFormValueTable::GetDataSources(binding::IDataSourceApplier& applier) {
    for (const auto& entry : values) applier.ApplyDataSource(entry.valueProperty.GetTarget());
}

void GUIFormValueTable::PrepareData(bool& dataChanged) {
    dataChanged = true;
    // The parameter is not called changed as in the header, because that name would hide the event
    // raised here.
    changed();
}

bool GUIFormValueTable::GetValue(std::string_view key, engine::Value& value) const {
    value = {};
    if (!CanGetValue()) return false;
    for (const auto& entry : values) {
        if (!GUIFormArgUtils::IsSameKey(entry.key, key)) continue;
        value = entry.valueProperty.GetValue<engine::Value>();
        return true;
    }
    return false;
}

void GUIFormValueTable::Describe(engine::TypeBuilder<GUIFormValueTable>& type) {
    type.Base<binding::DataTranslator>()
        .Field("values", &GUIFormValueTable::values)
        .Method("MarkAsChanged", &GUIFormValueTable::MarkAsChanged);
}

void GUIFormCallbackTable::CallbackData::Describe(engine::TypeBuilder<CallbackData>& type) {
    type.Field("key", &CallbackData::key).Field("message", &CallbackData::message);
}

void GUIFormCallbackTable::OnEnabled() {
    for (auto& entry : callbacks)
        if (!entry.message.isInitialized()) entry.message.Initialize(true);
}

bool GUIFormCallbackTable::GetValue(std::string_view key, engine::Value& value) const {
    // Cleared first, so a failed lookup does not leave the caller's old value behind.
    value = {};
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        if (!GUIFormArgUtils::IsSameKey(callbacks[i].key, key)) continue;
        engine::Handle<GUIFormCallbackTable> self(const_cast<GUIFormCallbackTable*>(this));
        // The callback keeps a handle and an index instead of the entry, so it may outlive the
        // table: once the handle gives null or the list has shrunk to i entries or fewer, the call
        // does nothing and returns an empty value.
        value = engine::Value(engine::Callback([self, i](std::span<const engine::Value>) {
            if (auto* table = self.TryGet(); table && i < table->callbacks.size())
                binding::MessageDelegateUtils::Invoke(table->callbacks[i].message);
            return engine::Value();
        }));
        return true;
    }
    return false;
}

void GUIFormCallbackTable::Describe(engine::TypeBuilder<GUIFormCallbackTable>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("callbacks", &GUIFormCallbackTable::callbacks)
        .Method("MarkAsChanged", &GUIFormCallbackTable::MarkAsChanged);
}

std::shared_ptr<app::IDBItem> DBItemModel::dbItem() const {
    return GetItem<app::IDBItem>();
}

void DBItemModel::Describe(engine::TypeBuilder<DBItemModel>& type) {
    type.Base<binding::ItemModel>().Property("dbItem", &DBItemModel::dbItem);
}

}  // namespace mv8k::forms
