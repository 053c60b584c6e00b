#include "forms/lists/gui_list_free_form_container.h"

#include <algorithm>

#include "engine/core/object_store.h"
#include "engine/scene/scene_object.h"
#include "forms/lists/gui_list_utils.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_utils.h"
#include "forms/pool/gui_forms_pool.h"

namespace mv8k::forms {

void GUIListFreeFormContainer::HideImmediate(GUIForm& form) {
    if (form.hided()) return;
    form.Hide(true);
    GUIFormUtils::HideViews(form);
}

void GUIListFreeFormContainer::ShowImmediate(GUIForm& form) {
    GUIFormUtils::ShowViews(form);
    form.Show(true);
}

void GUIListFreeFormContainer::CollectFreeForms(const std::vector<GUIListItemRecord>& records) {
    for (const auto& record : records) {
        const GUIForm* form = record.form.TryGet();
        if (form && !ContainsForm(form)) _freeItemRecords.push_back(record);
    }
}

bool GUIListFreeFormContainer::ContainsForm(const GUIForm* form) const {
    return std::any_of(_freeItemRecords.begin(), _freeItemRecords.end(),
                       [form](const GUIListItemRecord& record) { return record.form.TryGet() == form; });
}

void GUIListFreeFormContainer::PrepareFreeFormsForReuse() {
    const auto records = _freeItemRecords;  // hiding runs designer code
    for (const auto& record : records)
        if (GUIForm* form = record.form.TryGet()) HideImmediate(*form);
}

GUIForm* GUIListFreeFormContainer::FindFreeFormWithSameItem(const engine::Value& item) {
    for (auto it = _freeItemRecords.begin(); it != _freeItemRecords.end(); ++it) {
        GUIForm* form = it->form.TryGet();
        if (!form || !GUIListUtils::IsSameItem(it->item, item)) continue;
        _freeItemRecords.erase(it);
        return form;
    }
    return nullptr;
}

bool GUIListFreeFormContainer::RemoveFreeForm(const GUIForm* form) {
    const auto found = std::find_if(_freeItemRecords.begin(), _freeItemRecords.end(),
                                    [form](const GUIListItemRecord& record) { return record.form.TryGet() == form; });
    if (found == _freeItemRecords.end()) return false;
    _freeItemRecords.erase(found);
    return true;
}

bool GUIListFreeFormContainer::AddFreeFormAndPrepareToUse(const GUIListItemRecord& record) {
    GUIForm* form = record.form.TryGet();
    if (!form || ContainsForm(form)) return false;
    _freeItemRecords.push_back(record);
    HideImmediate(*form);
    return true;
}

void GUIListFreeFormContainer::RecycleFreeForms(GUIFormsPool* pool) {
    auto records = std::move(_freeItemRecords);
    _freeItemRecords.clear();
    for (const auto& record : records) {
        GUIForm* form = record.form.TryGet();
        if (!form) continue;
        if (pool)
            pool->DestroyInstance(*form);
        else
            engine::ObjectStore::Instance().Destroy(form->sceneObject());
    }
}

}  // namespace mv8k::forms
