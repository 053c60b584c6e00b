/*
 * Opens and closes forms as routines that run over several frames, with one record and one process
 * entry for each form info. A request sets the record's state, stops what was running and starts
 * C_Show or C_Hide; a repeated request joins the running one, and an opposite one cancels it.
 * Handlers and callbacks may open or close forms again at almost any point. For that reason the
 * routines test IsCurrent after such calls and after each wait, and stop without a result once
 * another process has taken over.
 */
#include "forms/layers/gui_default_layer.h"

#include "app/db/db_utils.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_utils.h"

namespace mv8k::forms {

void GUIDefaultLayer::BaseFormProcess::Clear() {
    // The routine belongs to the layer, so it is stopped only while the layer lives; the handle is
    // reset in either case.
    if (auto* layer = context.TryGet(); layer && routine) layer->StopRoutine(routine);
    routine.Reset();
}

void GUIDefaultLayer::FormOpenProcess::Finish(GUIForm* form, OpenGUIFormResultCode code) {
    // The callbacks are moved out first. Each then runs once, even if one of them leads to a
    // second Finish, and one added meanwhile can't disturb the loop.
    const auto pending = std::move(callbacks);
    callbacks.clear();
    for (const auto& callback : pending) callback({code, form});
}

void GUIDefaultLayer::FormCloseProcess::Finish(CloseGUIFormResultCode code) {
    const auto pending = std::move(callbacks);
    callbacks.clear();
    for (const auto& callback : pending) callback({code});
}

void GUIDefaultLayer::FormRecordProcess::Clear() {
    // Moving the pointer out empties the field before the routine is stopped, so IsCurrent is
    // already false for that process. Callbacks are not run here: OpenForm and CloseForm finish
    // the process they replace with Canceled beforehand.
    if (auto open = std::move(openProcess)) open->Clear();
    if (auto close = std::move(closeProcess)) close->Clear();
}

std::shared_ptr<GUIDefaultLayer::FormRecordProcess> GUIDefaultLayer::FindProcess(const IGUIFormInfo* info) const {
    // Matches by address: two info objects that describe the same form would get a record each.
    for (const auto& process : _processList)
        if (process->formRecord->formInfo().get() == info) return process;
    return nullptr;
}

std::shared_ptr<GUIDefaultLayer::FormRecordProcess> GUIDefaultLayer::FindProcess(int32_t id) const {
    for (const auto& process : _processList)
        if (process->formRecord->id() == id) return process;
    return nullptr;
}

std::shared_ptr<GUIFormRecord> GUIDefaultLayer::FindRecord(const IGUIFormInfo* info) const {
    auto process = FindProcess(info);
    return process ? process->formRecord : nullptr;
}

std::shared_ptr<GUIDefaultLayer::FormRecordProcess> GUIDefaultLayer::CreateProcess(
    const std::shared_ptr<IGUIFormInfo>& info) {
    auto record = std::make_shared<GUIFormRecord>(formRecordContainer().GenerateFormRecordId());
    record->SetFormInfo(info);
    formRecordContainer().AddRecord(record);
    auto process = std::make_shared<FormRecordProcess>();
    process->formRecord = std::move(record);
    _processList.push_back(process);
    return process;
}

void GUIDefaultLayer::SetState(GUIFormRecord& record, GUILayerFormState state) {
    record.SetFormState(state);
    RaiseStateChanged(record);
}

// Serves an open request for a form that is already showing or ready: the new arguments replace
// the old ones and the form moves to the top without being shown again.
void GUIDefaultLayer::UpdateRecord(GUIFormRecord& record, const OpenGUIFormParams& params) {
    record.SetArgArray(params.argArray);
    if (GUIForm* form = record.formInstance()) {
        GUIFormUtils::SetViewsParams(*form, params.argArray);
        PlaceFormToTop(record);
    }
    RaiseFormChanged(record);
}

void GUIDefaultLayer::OpenForm(const OpenGUIFormParams& params, OpenFormCallback callback) {
    EnsureInitialized();
    if (!params.formInfo) {
        if (callback) callback({OpenGUIFormResultCode::Failed, nullptr});
        return;
    }
    auto recordProcess = FindProcess(params.formInfo.get());
    if (!recordProcess) recordProcess = CreateProcess(params.formInfo);
    const auto record = recordProcess->formRecord;
    switch (record->formState()) {
        case GUILayerFormState::Showing:
            // The open in progress is shared. Its routine goes on and the new callback gets the
            // same result as the earlier ones.
            if (auto open = recordProcess->openProcess) {
                UpdateRecord(*record, params);
                if (callback) open->callbacks.push_back(std::move(callback));
                return;
            }
            break;
        case GUILayerFormState::Ready:
            UpdateRecord(*record, params);
            if (callback) callback({OpenGUIFormResultCode::Success, record->formInstance()});
            return;
        case GUILayerFormState::Hiding:
            if (auto close = recordProcess->closeProcess) {
                // The pending close is cancelled before the new state is set, so its callbacks
                // still see the form as Hiding.
                close->Finish(CloseGUIFormResultCode::Canceled);
                // A close callback that opened or closed the form again has made this open a repeated one.
                if (record->formState() != GUILayerFormState::Hiding || recordProcess->closeProcess != close ||
                    FindProcess(record->id()) != recordProcess) {
                    // Starts over from the state the callback left: if it has already opened the
                    // form, this request joins that open rather than starting a second one.
                    OpenForm(params, std::move(callback));
                    return;
                }
            }
            break;
        case GUILayerFormState::None: break;
    }
    SetState(*record, GUILayerFormState::Showing);
    eventHandlers().Invoke<ILayerFormBeforeOpenHandler>(
        [&](ILayerFormBeforeOpenHandler& handler) { handler.OnBeforeFormOpen(params, *record); });
    // For a form that was hiding, this stops C_Hide. Its instance, if not yet destroyed, stays in
    // the record and C_Show uses it again.
    recordProcess->Clear();
    auto open = std::make_shared<FormOpenProcess>();
    open->parentProcess = recordProcess;
    open->context = engine::Handle<GUIDefaultLayer>(this);
    open->openParams = params;
    if (callback) open->callbacks.push_back(std::move(callback));
    // Stored before the routine starts, because C_Show gives up as soon as its process is not the
    // record's current one.
    recordProcess->openProcess = open;
    open->routine = StartRoutine(C_Show(open));
    formListChanged();
}

bool GUIDefaultLayer::IsCurrent(const FormOpenProcess& process) {
    // The parent is held weakly, as it owns the process; a strong pointer back would keep both
    // alive for good.
    auto parent = process.parentProcess.lock();
    return parent && parent->openProcess.get() == &process && process.context.TryGet();
}

bool GUIDefaultLayer::IsCurrent(const FormCloseProcess& process) {
    auto parent = process.parentProcess.lock();
    return parent && parent->closeProcess.get() == &process && process.context.TryGet();
}

void GUIDefaultLayer::CompleteOpen(FormRecordProcess& recordProcess, FormOpenProcess& process,
                                   OpenGUIFormResultCode code) {
    const auto record = recordProcess.formRecord;
    // Keeps the process alive through its own Finish, although the record lets go of it two lines
    // on.
    const auto keep = recordProcess.openProcess;
    // Sets the state without an event. The callbacks run first, with the form already Ready or
    // None and no process in the way, and handlers then hear of whatever state the callbacks left.
    record->SetFormState(code == OpenGUIFormResultCode::Success ? GUILayerFormState::Ready : GUILayerFormState::None);
    recordProcess.openProcess.reset();
    recordProcess.closeProcess.reset();
    process.Finish(code == OpenGUIFormResultCode::Success ? record->formInstance() : nullptr, code);
    RaiseStateChanged(*record);
}

engine::Routine GUIDefaultLayer::C_Show(std::shared_ptr<FormOpenProcess> process) {
    auto recordProcess = process->parentProcess.lock();
    GUIDefaultLayer* layer = process->context.TryGet();
    if (!recordProcess || !layer) co_return;
    const auto record = recordProcess->formRecord;
    engine::Transform* formRoot = process->openParams.customFormRoot.TryGet();
    if (!formRoot) formRoot = &layer->transform();
    // The instance is still there when an open interrupts a close, and then no template is needed.
    if (!record->formInstance()) {
        // Unless loading is set to immediate, creation waits one frame. The layer may be gone by
        // then, so it is fetched again, and a custom root that died meanwhile gives way to the
        // layer's own transform.
        if (!layer->loadTemplateImmediate) {
            co_await engine::NextFrame();
            layer = process->context.TryGet();
            if (!layer || !IsCurrent(*process)) co_return;
            if (!process->openParams.customFormRoot.TryGet()) formRoot = &layer->transform();
        }
        const auto* item = dynamic_cast<const app::IDBItem*>(record->formInfo().get());
        if (app::DBUtils::TemplatePath(item).empty()) {
            engine::Log::Error("Form {0} has no template", record->formInfo()->name());
            layer->CompleteOpen(*recordProcess, *process, OpenGUIFormResultCode::Failed);
            co_return;
        }
        // CreateFormInstance calls handlers, which may close the form. In that case the newer
        // process owns the outcome and this one leaves without reporting a failure.
        if (!layer->CreateFormInstance(*record, formRoot) || !IsCurrent(*process)) {
            if (IsCurrent(*process)) layer->CompleteOpen(*recordProcess, *process, OpenGUIFormResultCode::Failed);
            co_return;
        }
    }
    layer->RaiseBeforeShow(*record);
    GUIForm* form = record->formInstance();
    if (!IsCurrent(*process) || !form) co_return;
    // A form that counts as shown skips the view calls and the wait, but handlers and callbacks
    // still get the full sequence.
    if (form->showed()) {
        layer->CompleteOpen(*recordProcess, *process, OpenGUIFormResultCode::Success);
        layer->RaiseAfterShow(*record);
        co_return;
    }
    GUIFormUtils::SetViewsParams(*form, process->openParams.argArray);
    GUIFormUtils::ShowViews(*form);
    if (!IsCurrent(*process) || !record->formInstance()) co_return;
    form->Show(process->openParams.immediate);
    // The form may be destroyed during the wait; the handle ends the loop then, where the plain
    // pointer would dangle.
    engine::Handle<GUIForm> shown(form);
    while (IsCurrent(*process) && shown.TryGet() && shown->state() == GUIFormState::Showing)
        co_await engine::NextFrame();
    layer = process->context.TryGet();
    if (!layer || !IsCurrent(*process)) co_return;
    layer->CompleteOpen(*recordProcess, *process, OpenGUIFormResultCode::Success);
    // After-show handlers run once the open callbacks are done.
    layer->RaiseAfterShow(*record);
}

void GUIDefaultLayer::CloseForm(const CloseGUIFormParams& params, CloseFormCallback callback) {
    EnsureInitialized();
    auto recordProcess = FindProcess(params.id);
    // A closed form keeps its record, so an id can be found and still have nothing to close; both
    // cases answer Unknown.
    if (!recordProcess || recordProcess->formRecord->formState() == GUILayerFormState::None) {
        if (callback) callback({CloseGUIFormResultCode::Unknown});
        return;
    }
    const auto record = recordProcess->formRecord;
    switch (record->formState()) {
        case GUILayerFormState::Hiding:
            if (auto close = recordProcess->closeProcess) {
                if (callback) close->callbacks.push_back(std::move(callback));
                return;
            }
            break;
        case GUILayerFormState::Showing:
            if (auto open = recordProcess->openProcess) {
                // The instance passed on may be null, when the open is cancelled before the form
                // was made.
                open->Finish(record->formInstance(), OpenGUIFormResultCode::Canceled);
                // An open callback that opened or closed the form again has made this close a repeated one.
                if (record->formState() != GUILayerFormState::Showing || recordProcess->openProcess != open ||
                    FindProcess(record->id()) != recordProcess) {
                    // As in OpenForm, the request is judged again from the state the callback
                    // left, so it may join a close that is already running.
                    CloseForm(params, std::move(callback));
                    return;
                }
            }
            break;
        default: break;
    }
    SetState(*record, GUILayerFormState::Hiding);
    eventHandlers().Invoke<ILayerFormBeforeCloseHandler>(
        [&](ILayerFormBeforeCloseHandler& handler) { handler.OnBeforeCloseOpen(params, *record); });
    // Stops C_Show wherever it waits; C_Hide then deals with a form that is partly shown or not
    // made at all.
    recordProcess->Clear();
    auto close = std::make_shared<FormCloseProcess>();
    close->parentProcess = recordProcess;
    close->context = engine::Handle<GUIDefaultLayer>(this);
    close->closeParams = params;
    if (callback) close->callbacks.push_back(std::move(callback));
    recordProcess->closeProcess = close;
    close->routine = StartRoutine(C_Hide(close));
    formListChanged();
}

void GUIDefaultLayer::CompleteClose(FormRecordProcess& recordProcess, FormCloseProcess& process) {
    const auto record = recordProcess.formRecord;
    const auto keep = recordProcess.closeProcess;
    // Record and process stay in their lists with state None, so a later open of the same info
    // finds them and keeps the id. CloseAllForms is what removes them.
    record->SetFormState(GUILayerFormState::None);
    record->SetFormInstance(nullptr);
    recordProcess.openProcess.reset();
    recordProcess.closeProcess.reset();
    process.Finish(CloseGUIFormResultCode::Success);
    RaiseStateChanged(*record);
}

engine::Routine GUIDefaultLayer::C_Hide(std::shared_ptr<FormCloseProcess> process) {
    auto recordProcess = process->parentProcess.lock();
    GUIDefaultLayer* layer = process->context.TryGet();
    if (!recordProcess || !layer) co_return;
    const auto record = recordProcess->formRecord;
    layer->RaiseBeforeHide(*record);
    if (!IsCurrent(*process)) co_return;
    GUIForm* form = record->formInstance();
    // Nothing to animate: there is no instance, or it is hidden already, so the close completes
    // without waiting.
    if (!form || form->hided()) {
        layer->DestroyFormInstance(*record);
        if (!IsCurrent(*process)) co_return;
        layer->CompleteClose(*recordProcess, *process);
        layer->RaiseAfterHide(*record);
        co_return;
    }
    form->Hide(process->closeParams.immediate);
    // Hide may have led to the instance being replaced or given back; the views are touched only
    // if the record still holds this form.
    if (record->formInstance() == form) GUIFormUtils::HideViews(*form);
    engine::Handle<GUIForm> hidden(form);
    while (IsCurrent(*process) && hidden.TryGet() && hidden->state() == GUIFormState::Hiding)
        co_await engine::NextFrame();
    layer = process->context.TryGet();
    if (!layer || !IsCurrent(*process)) co_return;
    layer->DestroyFormInstance(*record);
    // DestroyFormInstance calls handlers before the instance goes, and one of them may have opened
    // the form again.
    if (!IsCurrent(*process)) co_return;
    layer->CompleteClose(*recordProcess, *process);
    layer->RaiseAfterHide(*record);
}

void GUIDefaultLayer::CloseAllForms() {
    EnsureInitialized();
    // Works on a copy, since handlers called below may open forms and so add to the list.
    const auto processes = _processList;
    for (const auto& recordProcess : processes) {
        recordProcess->Clear();
        const auto record = recordProcess->formRecord;
        GUIForm* form = record->formInstance();
        if (!form) continue;
        if (!form->hided()) {
            record->SetFormState(GUILayerFormState::Hiding);
            // Hides at once instead of through C_Hide, so every instance is given back before this
            // method returns to its caller.
            form->Hide(true);
            if (record->formInstance() == form) GUIFormUtils::HideViews(*form);
            RaiseStateChanged(*record);
        }
        DestroyFormInstance(*record);
        SetState(*record, GUILayerFormState::None);
    }
    for (const auto& recordProcess : processes) {
        // Cleared a second time because a handler in the first pass may have started a new process
        // on one of these records.
        recordProcess->Clear();
        formRecordContainer().RemoveRecord(recordProcess->formRecord.get());
        std::erase(_processList, recordProcess);
    }
    OnClear();
    formListChanged();
}

void GUIDefaultLayer::Describe(engine::TypeBuilder<GUIDefaultLayer>& type) {
    type.Base<GUIBaseLayer>().Field("loadTemplateImmediate", &GUIDefaultLayer::loadTemplateImmediate);
}

}  // namespace mv8k::forms
