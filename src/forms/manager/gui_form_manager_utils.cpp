/*
 * Opens, closes and finds forms by their form info, on a given layer or else on the layer the info
 * names. SimpleOpen and SimpleClose first look for the form's record, and its state decides
 * between answering at once and passing the request to the layer. The lookups end in the predicate
 * version of FindRecord, which searches a pooled list filled by the layer. Nothing is remembered
 * here between calls.
 */
#include "forms/manager/gui_form_manager_utils.h"

#include "forms/manager/gui_form_manager.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_record.h"
#include "forms/model/gui_form_utils.h"
#include "forms/model/gui_layer.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::forms::GUIFormManagerUtils {

IGUILayer* LayerOf(const IGUIFormInfo* info) {
    if (!info) return nullptr;
    // Held in a local so that the layer info stays alive while the lookup uses its raw pointer.
    const auto layerInfo = info->layer();
    return layerInfo ? GUIForms::GetLayer(layerInfo.get()) : nullptr;
}

void SimpleOpen(const std::shared_ptr<IGUIFormInfo>& info, bool immediate, std::shared_ptr<GUIFormArgArray> args) {
    SimpleOpenParams params;
    params.formInfo = info;
    params.immediate = immediate;
    params.argArray = std::move(args);
    SimpleOpen(params);
}

void SimpleOpen(const SimpleOpenParams& params) {
    IGUILayer* layer = params.guiLayer ? params.guiLayer : LayerOf(params.formInfo.get());
    if (!layer || !params.formInfo) {
        if (params.callback) params.callback(nullptr);
        return;
    }
    const auto record = FindRecord(layer, params.formInfo.get());
    // A record that is Hiding or None does not count as open and goes on to OpenForm. For an open
    // form the new arguments go in first, so that the restarts below already run with them.
    if (record &&
        (record->formState() == GUILayerFormState::Showing || record->formState() == GUILayerFormState::Ready)) {
        if (GUIForm* form = record->formInstance(); form && params.argArray)
            GUIFormUtils::SetViewsParams(*form, params.argArray);
        // The instance is read again before each step, because the step before may run code that
        // destroys the form; formInstance() then gives null and the step is skipped.
        if (GUIForm* form = record->formInstance(); form && params.restartAppearanceOnRefresh)
            RestartAppearance(*form, params.immediate);
        if (GUIForm* form = record->formInstance(); form && params.restartViews) RestartViews(*form);
        if (params.callback) params.callback(record->formInstance());
        return;
    }
    OpenGUIFormParams open;
    open.formInfo = params.formInfo;
    open.immediate = params.immediate;
    open.argArray = params.argArray;
    auto callback = params.callback;
    layer->OpenForm(open, [callback = std::move(callback)](const OpenGUIFormResult& result) {
        if (callback) callback(result.form);
    });
}

void SimpleClose(const std::shared_ptr<IGUIFormInfo>& info, bool immediate) {
    SimpleCloseParams params;
    params.formInfo = info;
    params.immediate = immediate;
    SimpleClose(params);
}

void SimpleClose(const SimpleCloseParams& params) {
    IGUILayer* layer = params.guiLayer ? params.guiLayer : LayerOf(params.formInfo.get());
    const auto record = layer && params.formInfo ? FindRecord(layer, params.formInfo.get()) : nullptr;
    // A form that is already Hiding still goes to CloseForm, so its callback waits for the layer's
    // answer.
    if (!record || record->formState() == GUILayerFormState::None) {
        if (params.callback) params.callback();
        return;
    }
    auto callback = params.callback;
    layer->CloseForm({record->id(), params.immediate}, [callback = std::move(callback)](const CloseGUIFormResult&) {
        if (callback) callback();
    });
}

// The hide is immediate whatever the argument says; only the show can animate. With appearances
// that are ready at once, stateChanged is raised four times, with the values 3, 2, 3 and 1.
void RestartAppearance(GUIForm& form, bool immediate) {
    form.Hide(true);
    form.Show(immediate);
}

void RestartViews(GUIForm& form) {
    GUIFormUtils::HideViews(form);
    GUIFormUtils::ShowViews(form);
}

std::shared_ptr<IGUIFormRecord> FindRecord(const IGUILayer* layer,
                                           const std::function<bool(const IGUIFormRecord&)>& predicate) {
    if (!layer) return nullptr;
    auto records = foundation::ListPool<std::shared_ptr<IGUIFormRecord>>::Get();
    layer->GetRecords(records);
    std::shared_ptr<IGUIFormRecord> found;
    for (const auto& record : records) {
        if (record && predicate(*record)) {
            // The shared pointer keeps the record alive after the list has gone back to the pool.
            found = record;
            break;
        }
    }
    foundation::ListPool<std::shared_ptr<IGUIFormRecord>>::Release(std::move(records));
    return found;
}

std::shared_ptr<IGUIFormRecord> FindRecord(const IGUILayer* layer, const IGUIFormInfo* info) {
    return FindRecord(layer, [info](const IGUIFormRecord& record) { return record.formInfo().get() == info; });
}

// Searches the info's own layer only, so a form opened through a different guiLayer is not found.
std::shared_ptr<IGUIFormRecord> FindRecord(const IGUIFormInfo* info) {
    IGUILayer* layer = LayerOf(info);
    return layer ? FindRecord(layer, info) : nullptr;
}

GUIForm* FindFormInstance(const IGUILayer* layer, const IGUIFormInfo* info) {
    const auto record = FindRecord(layer, info);
    return record ? record->formInstance() : nullptr;
}

GUIForm* FindFormInstance(const IGUIFormInfo* info) {
    const auto record = FindRecord(info);
    return record ? record->formInstance() : nullptr;
}

bool IsActiveForm(const IGUIFormInfo* info) {
    const auto record = FindRecord(info);
    return record && record->formState() != GUILayerFormState::None;
}

}  // namespace mv8k::forms::GUIFormManagerUtils
