/*
 * Makes and gives back form instances for a layer and tells its listeners about each stage. The
 * actual creation goes through an instance extension: a component found on the layer's object, or
 * the built-in one that puts forms straight under the form root. The layer then prepares the new
 * instance, ties its close component to the record and informs the handlers. Derived layers decide
 * when to create, destroy and raise; the extension and the pool must both be there for a creation
 * to succeed.
 */
#include "forms/layers/gui_base_layer.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_utils.h"
#include "forms/pool/gui_forms_pool.h"

namespace mv8k::forms {

void FormRecordContainer::GetRecords(FormRecordList& records) const {
    records.clear();
    for (const auto& record : _formRecords) records.push_back(record);
}

void FormRecordContainer::RemoveRecord(const GUIFormRecord* record) {
    // Compares addresses, so a pointer that is not in the list, null included, removes nothing.
    std::erase_if(_formRecords, [record](const auto& held) { return held.get() == record; });
}

bool DefaultGUILayerInstanceExtension::CreateForm(GUIFormRecord& record, int32_t templateId,
                                                  engine::Transform* formRoot, GUIFormsPool& pool) {
    GUIForm* form = nullptr;
    if (!pool.CreateInstance(templateId, formRoot, form) || !form) return false;
    record.SetFormInstance(form);
    return true;
}

bool DefaultGUILayerInstanceExtension::DestroyForm(GUIFormRecord& record, GUIFormsPool& pool) {
    if (GUIForm* form = record.formInstance()) pool.DestroyInstance(*form);
    record.SetFormInstance(nullptr);
    return true;
}

void DefaultGUILayerInstanceExtension::PlaceFormToTop(const GUIFormRecord& record) {
    if (GUIForm* form = record.formInstance()) form->transform().SetAsLastSibling();
}

LayerDefaultGUIFormClose::LayerDefaultGUIFormClose(GUIBaseLayer* layer, int32_t formId)
    : layer(layer), formId(formId) {}

void LayerDefaultGUIFormClose::Close() {
    // The close object is shared with the form and may outlast the layer, hence the handle and the
    // check.
    GUIBaseLayer* live = layer.TryGet();
    if (!live) {
        engine::Log::Info("No parent layer");
        return;
    }
    live->CloseForm({formId, false}, nullptr);
}

std::shared_ptr<IGUIFormLayerInfo> GUIBaseLayer::layerInfo() const {
    return std::dynamic_pointer_cast<IGUIFormLayerInfo>(app::DBItemReferenceUtils::Get(_layerReference));
}

void GUIBaseLayer::SetLayerInfo(const IGUIFormLayerInfo* info) {
    _layerReference = app::DBItemReference::Create(dynamic_cast<const app::IDBItem*>(info));
}

IGUILayerInstanceExtension* GUIBaseLayer::instanceExtension() const {
    // An assigned handle means a component serves as extension, and the plain pointer is good only
    // while that component lives. The built-in extension is a member of the layer and leaves the
    // handle unassigned.
    if (_instanceExtensionComponent.isAssigned() && !_instanceExtensionComponent.TryGet()) return nullptr;
    return _instanceExtension;
}

void GUIBaseLayer::EnsureInitialized() {
    if (_initialized) return;
    // Set before Initialize runs, so a call that comes back here from there returns at once
    // instead of starting over.
    _initialized = true;
    if (auto* component = sceneObject().GetComponent<IGUILayerInstanceExtension>()) {
        _instanceExtension = component;
        _instanceExtensionComponent = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(component));
    } else {
        _instanceExtension = &_defaultExtension;
    }
    Initialize();
}

std::shared_ptr<GUIFormRecord> GUIBaseLayer::FindRecord(int32_t id) const {
    for (const auto& record : _formRecordContainer.GetRecordsDirect())
        if (record->id() == id) return record;
    return nullptr;
}

bool GUIBaseLayer::CreateFormInstance(GUIFormRecord& record, engine::Transform* formRoot) {
    EnsureInitialized();
    // A copy of the shared pointer keeps the pool alive until the method ends, even if a handler
    // calls SetPool.
    auto pool = _formsPool;
    IGUILayerInstanceExtension* extension = instanceExtension();
    if (!pool || !extension || !record.formInfo()) return false;
    const int32_t templateId = pool->RegisterTemplateFromFormInfo(record.formInfo());
    if (!extension->CreateForm(record, templateId, formRoot, *pool)) return false;
    GUIForm* form = record.formInstance();
    if (!form) return false;
    GUIFormUtils::BaseInitialization(*form, *record.formInfo());
    // An instance from the pool may still carry the component from an earlier use. It is kept and
    // given a new close object, since the old one holds the id of another record.
    auto* close = form->sceneObject().GetComponent<GUIFormCloseComponent>();
    if (!close) close = &form->sceneObject().AddComponent<GUIFormCloseComponent>();
    close->SetFormClose(std::make_shared<LayerDefaultGUIFormClose>(this, record.id()));
    GUIFormUtils::InitializePool(*form, pool);
    // Handlers come last, when the form is initialised and can be closed. One of them may already
    // close it again, so a caller has to check its own state after a true result.
    _eventHandlers.Invoke<ILayerFormCreateHandler>(
        [&](ILayerFormCreateHandler& handler) { handler.OnAfterFormCreated(record); });
    return true;
}

void GUIBaseLayer::DestroyFormInstance(GUIFormRecord& record) {
    if (!record.formInstance()) {
        record.SetFormInstance(nullptr);
        return;
    }
    // Handlers run while the instance still exists, so they can read it through the record.
    _eventHandlers.Invoke<ILayerFormDestroyHandler>(
        [&](ILayerFormDestroyHandler& handler) { handler.OnBeforeFormDestroyed(record); });
    // The pool and extension are read only after the handlers, which may have changed them or
    // taken the instance away.
    auto pool = _formsPool;
    IGUILayerInstanceExtension* extension = instanceExtension();
    if (pool && extension) {
        extension->DestroyForm(record, *pool);
    } else if (GUIForm* form = record.formInstance()) {
        engine::ObjectStore::Instance().Destroy(form->sceneObject());  // nothing to give it back to
    }
    // Clears the record whichever way the instance went, as an extension that did not find the
    // form leaves it set.
    record.SetFormInstance(nullptr);
}

void GUIBaseLayer::PlaceFormToTop(const GUIFormRecord& record) {
    if (IGUILayerInstanceExtension* extension = instanceExtension()) extension->PlaceFormToTop(record);
}

void GUIBaseLayer::RaiseStateChanged(const GUIFormRecord& record) {
    // The handlers for the particular stage run before the general formChanged event; the other
    // Raise methods keep the same order.
    _eventHandlers.Invoke<ILayerFormStateChangeHandler>(
        [&](ILayerFormStateChangeHandler& handler) { handler.OnLayerFormStateChanged(record); });
    RaiseFormChanged(record);
}

void GUIBaseLayer::RaiseBeforeShow(const GUIFormRecord& record) {
    _eventHandlers.Invoke<ILayerFormBeforeShow>(
        [&](ILayerFormBeforeShow& handler) { handler.OnBeforeFormShow(record); });
    RaiseFormChanged(record);
}

void GUIBaseLayer::RaiseAfterShow(const GUIFormRecord& record) {
    _eventHandlers.Invoke<ILayerFormAfterShow>([&](ILayerFormAfterShow& handler) { handler.OnAfterFormShow(record); });
    RaiseFormChanged(record);
}

void GUIBaseLayer::RaiseBeforeHide(const GUIFormRecord& record) {
    _eventHandlers.Invoke<ILayerFormBeforeHide>(
        [&](ILayerFormBeforeHide& handler) { handler.OnBeforeFormHide(record); });
    RaiseFormChanged(record);
}

void GUIBaseLayer::RaiseAfterHide(const GUIFormRecord& record) {
    _eventHandlers.Invoke<ILayerFormAfterHide>([&](ILayerFormAfterHide& handler) { handler.OnAfterFormHide(record); });
    RaiseFormChanged(record);
}

void GUIBaseLayer::RaiseFormChanged(const GUIFormRecord& record) {
    // Holds the info for the length of the event, so that a listener changing the record can't
    // pull it away from the next one.
    const std::shared_ptr<IGUIFormInfo> info = record.formInfo();
    formChanged(info);
}

void GUIBaseLayer::Describe(engine::TypeBuilder<GUIBaseLayer>& type) {
    type.Base<engine::SceneBehaviour>().Base<IGUILayer>();
    app::ReferenceField(type, "layerReference", &GUIBaseLayer::_layerReference);
}

}  // namespace mv8k::forms
