#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "forms/model/form_states.h"

namespace mv8k::engine {
class Transform;
}

namespace mv8k::forms {

class GUIFormRecord;
class GUIFormsPool;
class IGUIFormLayerInfo;
class IGUIFormRecord;

using OpenFormCallback = std::function<void(const OpenGUIFormResult&)>;
using CloseFormCallback = std::function<void(const CloseGUIFormResult&)>;
using FormRecordList = std::vector<std::shared_ptr<IGUIFormRecord>>;

class IGUILayer {
public:
    virtual ~IGUILayer() = default;
    virtual std::shared_ptr<IGUIFormLayerInfo> layerInfo() const = 0;
    virtual void OpenForm(const OpenGUIFormParams& params, OpenFormCallback callback) = 0;
    virtual void CloseForm(const CloseGUIFormParams& params, CloseFormCallback callback) = 0;
    // Cleared, then filled with the records in creation order.
    virtual void GetRecords(FormRecordList& records) const = 0;
    virtual void CloseAllForms() = 0;
    virtual void SetPool(const std::shared_ptr<GUIFormsPool>& pool) = 0;
    // The layer's own transform: the default root of its forms.
    virtual engine::Transform& layerTransform() const = 0;
};

// Makes and releases a layer's instances. A component on the layer's object that implements it replaces
// the default.
class IGUILayerInstanceExtension {
public:
    virtual ~IGUILayerInstanceExtension() = default;
    // Stores a new instance of the template in the record; false when it made none.
    virtual bool CreateForm(GUIFormRecord& record, int32_t templateId, engine::Transform* formRoot,
                            GUIFormsPool& pool) = 0;
    virtual bool DestroyForm(GUIFormRecord& record, GUIFormsPool& pool) = 0;
    virtual void PlaceFormToTop(const GUIFormRecord& record) = 0;
};

}  // namespace mv8k::forms
