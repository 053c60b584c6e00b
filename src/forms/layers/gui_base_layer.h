#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/db/db_item_reference.h"
#include "engine/core/event.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/model/event_handler_container.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_record.h"
#include "forms/model/gui_layer.h"
#include "forms/model/layer_events.h"

namespace mv8k::forms {

// A layer's records in creation order, with ids that are never reused in the layer's life.
class FormRecordContainer {
public:
    void GetRecords(FormRecordList& records) const;
    std::vector<std::shared_ptr<GUIFormRecord>>& GetRecordsDirect() { return _formRecords; }
    const std::vector<std::shared_ptr<GUIFormRecord>>& GetRecordsDirect() const { return _formRecords; }
    int32_t GenerateFormRecordId() { return _formRecordIndex++; }
    void AddRecord(std::shared_ptr<GUIFormRecord> record) { _formRecords.push_back(std::move(record)); }
    void RemoveRecord(const GUIFormRecord* record);
    // The id counter goes on.
    void Clear() { _formRecords.clear(); }

private:
    std::vector<std::shared_ptr<GUIFormRecord>> _formRecords;
    int32_t _formRecordIndex = 0;
};

// Takes instances from the pool under the form root.
class DefaultGUILayerInstanceExtension final : public IGUILayerInstanceExtension {
public:
    bool CreateForm(GUIFormRecord& record, int32_t templateId, engine::Transform* formRoot,
                    GUIFormsPool& pool) override;
    bool DestroyForm(GUIFormRecord& record, GUIFormsPool& pool) override;
    void PlaceFormToTop(const GUIFormRecord& record) override;
};

class GUIBaseLayer;

// Closes one record of a layer, not immediate, without a callback.
class LayerDefaultGUIFormClose final : public IGUIFormClose {
public:
    LayerDefaultGUIFormClose(GUIBaseLayer* layer, int32_t formId);
    void Close() override;

    engine::Handle<GUIBaseLayer> layer;
    int32_t formId = 0;
};

// Keeps a layer's form records, event handlers, instance extension and pool, and makes and initialises
// instances. A scene component on an object of the screen; one per drawing level.
class GUIBaseLayer : public engine::SceneBehaviour, public IGUILayer {
public:
    engine::Event<> formListChanged;
    engine::Event<const std::shared_ptr<IGUIFormInfo>&> formChanged;

    std::shared_ptr<IGUIFormLayerInfo> layerInfo() const override;
    void SetLayerInfo(const IGUIFormLayerInfo* info);
    FormRecordContainer& formRecordContainer() { return _formRecordContainer; }
    IGUILayerInstanceExtension* instanceExtension() const;
    const std::shared_ptr<GUIFormsPool>& formsPool() const { return _formsPool; }
    engine::Transform& layerTransform() const override { return transform(); }

    void GetRecords(FormRecordList& records) const override { _formRecordContainer.GetRecords(records); }
    std::shared_ptr<GUIFormRecord> FindRecord(int32_t id) const;
    void CloseAllForms() override {}
    void SetPool(const std::shared_ptr<GUIFormsPool>& pool) override { _formsPool = pool; }

    void AddEventHandler(ILayerEventHandler* handler) { _eventHandlers.Add(handler); }
    void RemoveEventHandler(ILayerEventHandler* handler) { _eventHandlers.Remove(handler); }

    void OnCreated() override { EnsureInitialized(); }

    static void Describe(engine::TypeBuilder<GUIBaseLayer>& type);

protected:
    // Runs when the component is created.
    virtual void Initialize() {}

    // Makes the record's instance under the root and initialises it; false when none was made.
    bool CreateFormInstance(GUIFormRecord& record, engine::Transform* formRoot);
    // Gives the record's instance back, when it has one.
    void DestroyFormInstance(GUIFormRecord& record);
    void PlaceFormToTop(const GUIFormRecord& record);

    void RaiseStateChanged(const GUIFormRecord& record);
    void RaiseBeforeShow(const GUIFormRecord& record);
    void RaiseAfterShow(const GUIFormRecord& record);
    void RaiseBeforeHide(const GUIFormRecord& record);
    void RaiseAfterHide(const GUIFormRecord& record);
    void RaiseFormChanged(const GUIFormRecord& record);

    EventHandlerContainer<ILayerEventHandler>& eventHandlers() { return _eventHandlers; }
    // Takes the instance extension and runs Initialize, once: when created, or at the first use before that.
    void EnsureInitialized();

    app::DBItemReference _layerReference;

private:
    bool _initialized = false;
    IGUILayerInstanceExtension* _instanceExtension = nullptr;
    engine::Handle<engine::Component> _instanceExtensionComponent;  // set when a component serves
    DefaultGUILayerInstanceExtension _defaultExtension;
    std::shared_ptr<GUIFormsPool> _formsPool;
    FormRecordContainer _formRecordContainer;
    EventHandlerContainer<ILayerEventHandler> _eventHandlers;
};

}  // namespace mv8k::forms
