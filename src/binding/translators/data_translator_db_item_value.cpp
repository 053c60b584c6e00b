/*
 * Follows a database record held by a bound property and offers its text or texture. The base
 * PrepareData keeps the current record, and the subclasses look their content up from it on each
 * read instead of caching it. The text translator also listens for text changes from HandleEnable
 * until HandleDisable.
 */
#include "binding/translators/data_translator_db_item_value.h"

#include "app/db/db_text.h"
#include "app/db/db_text_utils.h"
#include "app/db/db_utils.h"
#include "engine/core/type_builder.h"

namespace mv8k::binding {

void DataTranslatorDBItemValue::Describe(engine::TypeBuilder<DataTranslatorDBItemValue>& type) {
    type.Base<DataTranslator>()
        .Field("_itemProperty", &DataTranslatorDBItemValue::_itemProperty)
        .Property("item", &DataTranslatorDBItemValue::item);
}

void DataTranslatorDBItemValue::PrepareData(bool& changed) {
    auto item = _itemProperty.GetValue<engine::Value>().AsShared<app::IDBItem>();
    // Pointers are compared, not contents: another object with the same data counts as a change,
    // while an edit inside the same record does not.
    if (item != _item) {
        _item = std::move(item);
        // Called after the assignment, so an override already sees the new record through item().
        OnItemChanged();
        changed = true;
    }
    if (HasChanges()) changed = true;
}

void DataTranslatorDBItemText::Describe(engine::TypeBuilder<DataTranslatorDBItemText>& type) {
    type.Base<DataTranslatorDBItemValue>()
        .Field("key", &DataTranslatorDBItemText::key)
        .Property("text", &DataTranslatorDBItemText::text);
}

std::string DataTranslatorDBItemText::text() const {
    return item() ? app::DBTextUtils::GetText(*item(), key) : std::string();
}

void DataTranslatorDBItemText::HandleEnable() {
    DataTranslatorDBItemValue::HandleEnable();
    // The callback captures this, so the subscription must not outlive the translator;
    // HandleDisable ends it.
    _textChanged = app::DBText::textChanged().Subscribe([this] { OnDataChanged(); });
}

void DataTranslatorDBItemTexture::Describe(engine::TypeBuilder<DataTranslatorDBItemTexture>& type) {
    type.Base<DataTranslatorDBItemValue>()
        .Field("_key", &DataTranslatorDBItemTexture::_key)
        .Property("texture", &DataTranslatorDBItemTexture::texture);
}

engine::Handle<engine::Texture> DataTranslatorDBItemTexture::texture() const {
    return item() ? app::DBUtils::Load<engine::Texture>(item().get(), _key) : engine::Handle<engine::Texture>();
}

}  // namespace mv8k::binding
