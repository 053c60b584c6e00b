#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/handle.h"
#include "forms/model/form_states.h"

namespace mv8k::forms {

// One form on one layer, owned by the layer; read-only for its users.
class IGUIFormRecord {
public:
    virtual ~IGUIFormRecord() = default;
    virtual int32_t id() const = 0;
    virtual const std::shared_ptr<IGUIFormInfo>& formInfo() const = 0;
    // Null while the form has no instance, or when its instance was destroyed by other code.
    virtual GUIForm* formInstance() const = 0;
    virtual GUILayerFormState formState() const = 0;
    virtual const std::shared_ptr<GUIFormArgArray>& argArray() const = 0;
};

class GUIFormRecord final : public IGUIFormRecord {
public:
    explicit GUIFormRecord(int32_t id) : _id(id) {}

    int32_t id() const override { return _id; }
    const std::shared_ptr<IGUIFormInfo>& formInfo() const override { return _formInfo; }
    GUIForm* formInstance() const override { return _formInstance.TryGet(); }
    GUILayerFormState formState() const override { return _formState; }
    const std::shared_ptr<GUIFormArgArray>& argArray() const override { return _argArray; }

    void SetFormInfo(std::shared_ptr<IGUIFormInfo> info) { _formInfo = std::move(info); }
    void SetFormInstance(GUIForm* form);
    void SetFormState(GUILayerFormState state) { _formState = state; }
    void SetArgArray(std::shared_ptr<GUIFormArgArray> args) { _argArray = std::move(args); }

private:
    int32_t _id = 0;  // unique within its layer, never reused
    std::shared_ptr<IGUIFormInfo> _formInfo;
    engine::Handle<GUIForm> _formInstance;
    GUILayerFormState _formState = GUILayerFormState::None;
    std::shared_ptr<GUIFormArgArray> _argArray;
};

}  // namespace mv8k::forms
