/*
 * Lets a binding read a form from a database record by loading the form reference stored under
 * _key and resolving it.
 */
#include "forms/references/data_translator_db_item_gui_form_reference_info.h"

#include "app/db/db_utils.h"
#include "engine/core/type_builder.h"
#include "forms/model/gui_form_info.h"
#include "forms/references/gui_view_form_reference.h"

namespace mv8k::forms {

void DataTranslatorDBItemGUIFormReferenceInfo::Describe(
    engine::TypeBuilder<DataTranslatorDBItemGUIFormReferenceInfo>& type) {
    using T = DataTranslatorDBItemGUIFormReferenceInfo;
    type.Base<binding::DataTranslatorDBItemValue>().Field("_key", &T::_key).Property("formInfo", &T::formInfo);
}

std::shared_ptr<IGUIFormInfo> DataTranslatorDBItemGUIFormReferenceInfo::formInfo() const {
    // Null comes back in three cases: no bound record, nothing loaded under the key, or a
    // reference that does not resolve.
    if (!item()) return nullptr;
    const auto reference = app::DBUtils::Load<GUIFormReferenceInfo>(item().get(), _key);
    return reference ? reference->formInfo() : nullptr;
}

}  // namespace mv8k::forms
