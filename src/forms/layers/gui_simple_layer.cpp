/*
 * Runs each open and close to its end within the call, so a callback comes last and finds the
 * container already updated. A record enters formRecordContainer only once its form is shown and
 * Ready, while CloseForm takes it out before the form is torn down. Both closing paths share
 * Release.
 */
#include "forms/layers/gui_simple_layer.h"

#include "engine/core/type_builder.h"
#include "forms/model/gui_form_utils.h"

namespace mv8k::forms {

void GUISimpleLayer::OpenForm(const OpenGUIFormParams& params, OpenFormCallback callback) {
    EnsureInitialized();
    auto record = std::make_shared<GUIFormRecord>(formRecordContainer().GenerateFormRecordId());
    record->SetFormInfo(params.formInfo);
    engine::Transform* formRoot = params.customFormRoot.TryGet();
    if (!formRoot) formRoot = &transform();
    // A failed open leaves the container untouched and raises no formListChanged.
    GUIForm* form = params.formInfo && CreateFormInstance(*record, formRoot) ? record->formInstance() : nullptr;
    if (!form) {
        if (callback) callback({OpenGUIFormResultCode::Failed, nullptr});
        return;
    }
    GUIFormUtils::SetViewsParams(*form, params.argArray);
    GUIFormUtils::ShowViews(*form);
    // ShowViews can run view code, so the form is shown only if the record still holds it.
    if (record->formInstance() == form) form->Show(true);
    record->SetFormState(GUILayerFormState::Ready);
    record->SetArgArray(params.argArray);
    formRecordContainer().AddRecord(record);
    formListChanged();
    if (callback) callback({OpenGUIFormResultCode::Success, record->formInstance()});
}

void GUISimpleLayer::Release(GUIFormRecord& record) {
    if (GUIForm* form = record.formInstance()) {
        form->Hide(true);
        if (record.formInstance() == form) GUIFormUtils::HideViews(*form);
        DestroyFormInstance(record);
    }
    record.SetFormInstance(nullptr);
    record.SetFormState(GUILayerFormState::None);
}

void GUISimpleLayer::CloseForm(const CloseGUIFormParams& params, CloseFormCallback callback) {
    EnsureInitialized();
    auto record = FindRecord(params.id);
    if (!record) {
        if (callback) callback({CloseGUIFormResultCode::Unknown});
        return;
    }
    // Removed first, so a second close of this id made while the form hides answers Unknown; the
    // local pointer keeps the record alive for Release.
    formRecordContainer().RemoveRecord(record.get());
    Release(*record);
    formListChanged();
    if (callback) callback({CloseGUIFormResultCode::Success});
}

void GUISimpleLayer::CloseAllForms() {
    EnsureInitialized();
    // A copy, since RemoveRecord changes the container during the loop.
    const auto records = formRecordContainer().GetRecordsDirect();
    for (const auto& record : records) Release(*record);
    for (const auto& record : records) formRecordContainer().RemoveRecord(record.get());
    formListChanged();
}

void GUISimpleLayer::Describe(engine::TypeBuilder<GUISimpleLayer>& type) {
    type.Base<GUIBaseLayer>();
}

}  // namespace mv8k::forms
