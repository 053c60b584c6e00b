/*
 * Turns an item into a list entry built from one configured form. The first request resolves the
 * type name and the form reference and records whether the form was found; later requests reuse
 * that outcome. An item then has to pass Accepts before the form is registered with the pool and
 * the shared list helper fills the result.
 */
#include "forms/binding/dynamic_form_gui_list_item_provider.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/lists/gui_list_utils.h"
#include "forms/model/gui_form_info.h"
#include "forms/pool/gui_forms_pool.h"
#include "foundation/reflection/reflection_utils.h"
#include "foundation/utils/common_utils.h"

namespace mv8k::forms {

bool DynamicFormGUIListItemProvider::Accepts(const engine::Value& item) const {
    if (item.isNull()) return false;
    if (!_availableType) return true;
    const engine::Type* type = item.type();
    // Once a class is set, a value that carries no type is declined, as is one of an unrelated
    // class.
    return type && type->IsA(*_availableType);
}

bool DynamicFormGUIListItemProvider::GetListItem(const GUIListItemProviderInput& input,
                                                 GUIListItemProviderResult& result) {
    result = {};
    const bool ready = foundation::CommonUtils::CheckInitialization(_isInitialized, [this] {
        _availableType = _typeName.empty() ? nullptr : foundation::ReflectionUtils::DeserializeType(_typeName);
        _formInfo = app::DBItemReferenceUtils::Get<IGUIFormInfo>(_formReference);
        return _formInfo != nullptr;
    });
    // Readiness is tested first, since Accepts relies on _availableType, which the initialization
    // sets.
    if (!ready || !Accepts(input.item) || !input.formsPool) return false;
    return GUIListUtils::GetListItem(input, input.formsPool->RegisterTemplateFromFormInfo(_formInfo), result);
}

void DynamicFormGUIListItemProvider::Describe(engine::TypeBuilder<DynamicFormGUIListItemProvider>& type) {
    type.Base<engine::SceneBehaviour>().Base<IGUIListItemProvider>().Field("_typeName",
                                                                           &DynamicFormGUIListItemProvider::_typeName);
    app::ReferenceField(type, "_formReference", &DynamicFormGUIListItemProvider::_formReference);
}

}  // namespace mv8k::forms
