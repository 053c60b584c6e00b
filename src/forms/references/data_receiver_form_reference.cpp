/*
 * Feeds bound data into the form reference component on the same object: one receiver decides
 * which form it hosts, the other supplies that form's arguments. In both, Init caches the
 * component and prepares the property delegates, GetDataSources passes the delegates' targets to
 * the applier, and OnUpdateReceiver reads the current values and pushes them into the component.
 * An update does nothing once the component is gone.
 */
#include "forms/references/data_receiver_form_reference.h"

#include "engine/core/type_builder.h"
#include "engine/core/value.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "forms/references/gui_view_form_reference.h"

namespace mv8k::forms {

bool DataReceiverFormReference::Init() {
    _formReference = engine::Handle<GUIViewFormReference>(GetComponent<GUIViewFormReference>());
    return _formReference.TryGet() && _sourceProperty.Initialize<engine::Value>(true);
}

void DataReceiverFormReference::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(_sourceProperty.GetTarget());
}

void DataReceiverFormReference::OnUpdateReceiver() {
    GUIViewFormReference* reference = _formReference.TryGet();
    if (!reference) return;
    const auto info = binding::PropertyDelegateUtils::Get<engine::Value>(_sourceProperty).AsShared<IGUIFormInfo>();
    // Pointers are compared, so an update that yields the same info leaves the hosted form and its
    // context arguments alone. A null info in place of a resolved one does go through, and makes a
    // visible reference drop its form.
    if (info != reference->currentGUIFormInfo()) reference->Init(info, _clearArgsOnChange);
}

void DataReceiverFormReference::Describe(engine::TypeBuilder<DataReceiverFormReference>& type) {
    type.Base<binding::DataReceiver>()
        .Field("_sourceProperty", &DataReceiverFormReference::_sourceProperty)
        .Field("_clearArgsOnChange", &DataReceiverFormReference::_clearArgsOnChange);
}

bool DataReceiverFormReferenceParams::Init() {
    _view = engine::Handle<GUIViewFormReference>(GetComponent<GUIViewFormReference>());
    if (!_view.TryGet()) return false;
    for (auto& param : _params)
        if (!param.Initialize<engine::Value>(true)) return false;
    return true;
}

void DataReceiverFormReferenceParams::GetDataSources(binding::IDataSourceApplier& applier) {
    for (const auto& param : _params) applier.ApplyDataSource(param.GetTarget());
}

void DataReceiverFormReferenceParams::OnUpdateReceiver() {
    GUIViewFormReference* view = _view.TryGet();
    if (!view) return;
    // The reference keeps this pointer, so each update builds a new array. With no params it is
    // empty, not null.
    auto args = std::make_shared<GUIFormArgArray>();
    for (auto& param : _params) args->Add("item", binding::PropertyDelegateUtils::Get<engine::Value>(param));
    view->SetContextParams(std::move(args));
}

void DataReceiverFormReferenceParams::Describe(engine::TypeBuilder<DataReceiverFormReferenceParams>& type) {
    type.Base<binding::DataReceiver>().Field("_params", &DataReceiverFormReferenceParams::_params);
}

}  // namespace mv8k::forms
