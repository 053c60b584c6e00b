/*
 * Keeps the back stack in step by listening to the layer's own before-events instead of overriding
 * OpenForm and CloseForm. The open and close events push and pop elements and may start the
 * opposite operation on the neighbouring screen; the show and hide events move view data between a
 * form and its element. Such nested calls can raise the same events again, so the stack is changed
 * first and the tests of its top stop the nested event from changing it twice.
 */
#include "forms/layers/gui_stack_layer.h"

#include "engine/core/type_builder.h"
#include "forms/model/gui_form_utils.h"
#include "foundation/json/hash.h"

namespace mv8k::forms {

GUIStackLayer::StackElementData::StackElementData(std::shared_ptr<IGUIFormInfo> info)
    : StackElementData(std::move(info), std::make_shared<foundation::Hash>()) {}

GUIStackLayer::StackElementData::StackElementData(std::shared_ptr<IGUIFormInfo> info,
                                                  std::shared_ptr<foundation::Hash> data)
    : item(std::move(info)), data(std::move(data)) {}

void GUIStackLayer::FormEventHandler::OnBeforeFormOpen(const OpenGUIFormParams& params, const IGUIFormRecord& record) {
    stackLayer->BeforeOpen(params, record);
}
void GUIStackLayer::FormEventHandler::OnBeforeCloseOpen(const CloseGUIFormParams& params,
                                                        const IGUIFormRecord& record) {
    stackLayer->BeforeClose(params, record);
}
void GUIStackLayer::FormEventHandler::OnBeforeFormShow(const IGUIFormRecord& record) {
    stackLayer->BeforeShow(record);
}
void GUIStackLayer::FormEventHandler::OnBeforeFormHide(const IGUIFormRecord& record) {
    stackLayer->BeforeHide(record);
}

void GUIStackLayer::Initialize() {
    // Set before registration, because the handler uses the pointer without a null test.
    _handler.stackLayer = this;
    AddEventHandler(&_handler);
}

void GUIStackLayer::Push(const IGUIFormRecord& record) {
    _stackElements.emplace_back(record.formInfo());
    eventHandlers().Invoke<ILayerFormEnqueueHandler>(
        [&](ILayerFormEnqueueHandler& handler) { handler.OnEnqueueForm(record); });
}

void GUIStackLayer::BeforeOpen(const OpenGUIFormParams& params, const IGUIFormRecord& record) {
    if (_stackElements.empty()) {
        Push(record);
        return;
    }
    // Held by its own pointer: Push may reallocate the vector, and its handlers may change it.
    const std::shared_ptr<IGUIFormInfo> top = _stackElements.back().item;
    if (top.get() == record.formInfo().get()) return;
    // Must precede the close. With A on the stack and B opening, the stack is already A, B when
    // BeforeClose runs for A, so A is not the top and stays.
    Push(record);
    if (auto covered = FindRecord(top.get())) CloseForm({covered->id(), params.immediate}, nullptr);
}

void GUIStackLayer::BeforeClose(const CloseGUIFormParams& params, const IGUIFormRecord& record) {
    if (_stackElements.empty() || _stackElements.back().item.get() != record.formInfo().get()) return;
    _stackElements.pop_back();
    eventHandlers().Invoke<ILayerFormDequeueHandler>(
        [&](ILayerFormDequeueHandler& handler) { handler.OnDequeueForm(record); });
    if (!_stackElements.empty()) {
        OpenGUIFormParams reopen;
        reopen.formInfo = _stackElements.back().item;
        reopen.immediate = params.immediate;
        // This element is already the top, so BeforeOpen returns for it without a second push.
        OpenForm(reopen, nullptr);
    }
    // Keeps the closing form above the one just reopened. It is looked up again by id because
    // OpenForm may have changed the records.
    if (auto closing = FindRecord(record.id()); closing && closing->formInstance()) PlaceFormToTop(*closing);
}

// Searches from the top because one info can be stacked repeatedly: in A, B, A it finds the last
// A.
GUIStackLayer::StackElementData* GUIStackLayer::FindTopElement(const IGUIFormInfo* info) {
    for (auto element = _stackElements.rbegin(); element != _stackElements.rend(); ++element)
        if (element->item.get() == info) return &*element;
    return nullptr;
}

void GUIStackLayer::BeforeShow(const IGUIFormRecord& record) {
    StackElementData* element = FindTopElement(record.formInfo().get());
    GUIForm* form = record.formInstance();
    if (!element || !form || !element->saved) return;
    const auto data = element->data;
    // The flag is cleared and the data pointer copied before loading, since view code may change
    // the stack and invalidate element.
    element->saved = false;
    GUIFormUtils::LoadViewsData(*form, data);
    data->Clear();
}

void GUIStackLayer::BeforeHide(const IGUIFormRecord& record) {
    StackElementData* element = FindTopElement(record.formInfo().get());
    if (!element) return;
    const auto data = element->data;
    element->saved = true;
    if (GUIForm* form = record.formInstance()) GUIFormUtils::SaveViewsData(*form, data);
}

void GUIStackLayer::Describe(engine::TypeBuilder<GUIStackLayer>& type) {
    type.Base<GUIDefaultLayer>().Property("canGoBack", &GUIStackLayer::canGoBack);
}

}  // namespace mv8k::forms
