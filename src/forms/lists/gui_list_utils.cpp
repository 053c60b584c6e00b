/*
 * Finds or makes the form for a list item and hands it its arguments. GetListItem tries the free
 * forms first and turns to the pool only when none was made from the wanted template. The template
 * id links the two: the marker on a pooled form is compared with it.
 */
#include "forms/lists/gui_list_utils.h"

#include "engine/scene/scene_object.h"
#include "forms/lists/gui_list_free_form_container.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_utils.h"
#include "forms/pool/gui_form_pool_instance.h"
#include "forms/pool/gui_forms_pool.h"

namespace mv8k::forms::GUIListUtils {

bool IsSameItem(const engine::Value& a, const engine::Value& b) {
    return a == b;
}

bool GetListItem(const GUIListItemProviderInput& input, int32_t templateId, GUIListItemProviderResult& result) {
    result = {};
    GUIForm* form = nullptr;
    if (FindFreeForm(input, templateId, form)) {
        result = {true, form};
        return true;
    }
    if (CreateForm(input, templateId, form)) {
        // Only a new instance is given the pool here; a reused form skips this step.
        GUIFormUtils::InitializePool(*form, input.formsPool);
        result = {true, form};
        return true;
    }
    return false;
}

bool FindFreeForm(const GUIListItemProviderInput& input, int32_t templateId, GUIForm*& form) {
    form = nullptr;
    if (!input.freeFormContainer) return false;
    for (const auto& record : input.freeFormContainer->GetCurrentFreeForms()) {
        GUIForm* free = record.form.TryGet();
        if (!free) continue;
        const auto* marker = free->sceneObject().GetComponent<GUIFormPoolInstance>();
        if (marker && marker->templateId() == templateId) {
            // The form is only looked up. Its record stays in the container, so a second call
            // before its removal returns the same form.
            form = free;
            return true;
        }
    }
    return false;
}

bool CreateForm(const GUIListItemProviderInput& input, int32_t templateId, GUIForm*& form) {
    form = nullptr;
    // True guarantees a set form, which GetListItem dereferences without another check.
    return input.formsPool && input.formsPool->CreateInstance(templateId, input.root, form) && form;
}

void InitFormArguments(IGUIList& list, const GUIListItemRecord& record) {
    GUIForm* form = record.form.TryGet();
    if (!form) return;
    auto args = std::make_shared<GUIFormArgArray>();
    args->Add("item", record.item);
    args->Add("index", engine::Value(record.index));
    // A cast across from the interface to the component; it gives null for a list that is not a
    // component.
    args->Add("guiList", engine::Value(dynamic_cast<engine::Component*>(&list)));
    GUIFormUtils::SetViewsParams(*form, args);
}

bool FindListItemRecord(const IGUIList& list, const engine::Value& item, GUIListItemRecord& record) {
    // The elements come back by value, so moving one out empties only this local copy and not the
    // list's own record.
    for (auto& element : list.GetCurrentElements()) {
        if (element.item == item) {
            record = std::move(element);
            return true;
        }
    }
    record = {};
    return false;
}

}  // namespace mv8k::forms::GUIListUtils
