/*
 * Three providers that choose a template for a list item in different ways: a fixed form info, a
 * scene object limited to a class, or a form looked up through the item's class. Each resets the
 * result first and declines by returning false. With a pool they register the template and pass
 * its id to GUIListUtils::GetListItem, which reuses or creates the form. Only the scene-object
 * provider can also work without a pool.
 */
#include "forms/lists/list_item_providers.h"

#include "app/db/db_reference_fields.h"
#include "app/db/db_utils.h"
#include "engine/core/type_builder.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_object.h"
#include "forms/lists/gui_list_utils.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/pool/gui_forms_pool.h"
#include "forms/references/gui_view_form_reference.h"
#include "foundation/reflection/reflection_utils.h"
#include "foundation/utils/common_utils.h"
#include "server/data/types/factory_item_type_info.h"

namespace mv8k::forms {

bool SimpleFormInfoListItemProvider::GetListItem(const GUIListItemProviderInput& input,
                                                 GUIListItemProviderResult& result) {
    result = {};
    const bool ready = foundation::CommonUtils::CheckInitialization(_isInitialized, [this] {
        _formInfo = app::DBItemReferenceUtils::Get<IGUIFormInfo>(_formReference);
        return _formInfo != nullptr;
    });
    if (!ready || input.item.isNull() || !input.formsPool) return false;
    // Reuse rests on the id returned here: a free form matches only when its pool marker carries
    // the same one.
    return GUIListUtils::GetListItem(input, input.formsPool->RegisterTemplateFromFormInfo(_formInfo), result);
}

void SimpleFormInfoListItemProvider::Describe(engine::TypeBuilder<SimpleFormInfoListItemProvider>& type) {
    type.Base<engine::SceneBehaviour>().Base<IGUIListItemProvider>();
    app::ReferenceField(type, "_formReference", &SimpleFormInfoListItemProvider::_formReference);
}

bool DynamicTemplateGUIListItemProvider::Accepts(const engine::Value& item) const {
    if (item.isNull()) return false;
    // Without a class, every item that is set passes. With one, a value that has no type is
    // refused, and the others are asked through IsA.
    if (!_availableType) return true;
    const engine::Type* type = item.type();
    return type && type->IsA(*_availableType);
}

bool DynamicTemplateGUIListItemProvider::GetListItem(const GUIListItemProviderInput& input,
                                                     GUIListItemProviderResult& result) {
    result = {};
    const bool ready = foundation::CommonUtils::CheckInitialization(_isInitialized, [this] {
        // A missing template fails the initialisation before the type name is looked at, so
        // _availableType is still null then.
        if (!_template.TryGet()) return false;
        _availableType = _typeName.empty() ? nullptr : foundation::ReflectionUtils::DeserializeType(_typeName);
        return true;
    });
    if (!ready || !Accepts(input.item)) return false;
    // Asked again although the initialisation checked it, since the template can be destroyed
    // between two calls.
    engine::SceneObject* prototype = _template.TryGet();
    if (!prototype) return false;
    if (input.formsPool)
        return GUIListUtils::GetListItem(input, input.formsPool->RegisterTemplate({{}, _template, {}}), result);
    // This path looks at neither the free forms nor input.root: each call makes another clone,
    // under the provider's own transform.
    engine::SceneObject& copy = engine::Instantiate(*prototype, &transform());
    auto* form = copy.GetComponent<GUIForm>();
    // The result must carry a form, so a template without one has it added to the clone; the
    // template itself stays unchanged.
    if (!form) form = &copy.AddComponent<GUIForm>();
    if (!copy.activeSelf()) copy.SetActive(true);  // a template kept hidden in the scene, as a pool hands out
    result = {true, form};
    return true;
}

void DynamicTemplateGUIListItemProvider::Describe(engine::TypeBuilder<DynamicTemplateGUIListItemProvider>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<IGUIListItemProvider>()
        .Field("_typeName", &DynamicTemplateGUIListItemProvider::_typeName)
        .Field("_template", &DynamicTemplateGUIListItemProvider::_template);
}

// Goes from the item's class to its factory type info, casts that to a database record, and loads
// the form reference stored under _key. A gap at any step gives null, which GetListItem turns into
// a refusal, for instance for a class without type info.
std::shared_ptr<IGUIFormInfo> FactoryItemGUIListItemProvider::FindFormInfo(const engine::Value& item) const {
    const engine::Type* type = item.type();
    if (!type) return nullptr;
    auto record = std::dynamic_pointer_cast<app::IDBItem>(server::FactoryUtils::FindTypeInfo(*type));
    if (!record) return nullptr;
    auto reference = app::DBUtils::Load<GUIFormReferenceInfo>(record.get(), _key);
    return reference ? reference->formInfo() : nullptr;
}

bool FactoryItemGUIListItemProvider::GetListItem(const GUIListItemProviderInput& input,
                                                 GUIListItemProviderResult& result) {
    result = {};
    if (input.item.isNull() || !input.formsPool) return false;
    const auto info = FindFormInfo(input.item);
    if (!info) return false;
    return GUIListUtils::GetListItem(input, input.formsPool->RegisterTemplateFromFormInfo(info), result);
}

void FactoryItemGUIListItemProvider::Describe(engine::TypeBuilder<FactoryItemGUIListItemProvider>& type) {
    type.Base<engine::SceneBehaviour>().Base<IGUIListItemProvider>().Field("_key",
                                                                           &FactoryItemGUIListItemProvider::_key);
}

}  // namespace mv8k::forms
