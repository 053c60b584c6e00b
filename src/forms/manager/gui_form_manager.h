#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::forms {

class GUIFormsPool;
class IGUIFormLayerInfo;
class IGUILayer;

// Above the layers of a screen canvas: makes the forms pool, finds its layers and registers with GUIForms.
class GUIFormManager : public engine::SceneBehaviour {
public:
    // The live layers in the order found.
    std::vector<IGUILayer*> layers() const;
    const std::shared_ptr<GUIFormsPool>& formsPool() const { return _formsPool; }

    // "Duplicate layer {0}" and false when the layer info is taken.
    bool AddLayer(const std::shared_ptr<IGUIFormLayerInfo>& info, IGUILayer* layer);
    bool RemoveLayer(const IGUIFormLayerInfo* info);
    IGUILayer* GetLayer(const IGUIFormLayerInfo* info) const;

    void OnCreated() override;
    void OnDestroyed() override;

    static void Describe(engine::TypeBuilder<GUIFormManager>& type);

private:
    struct LayerEntry {
        std::shared_ptr<IGUIFormLayerInfo> info;  // compared by identity
        IGUILayer* layer = nullptr;
        engine::Handle<engine::Component> component;
    };

    bool _isInitialized = false;
    std::shared_ptr<GUIFormsPool> _formsPool;
    std::vector<LayerEntry> _layers;
};

// The registered form managers and their layers, through which the program finds a form's layer.
namespace GUIForms {

engine::Event<>& layerListChanged();
std::vector<GUIFormManager*> GetInstances();
// The layers of all registered managers, manager by manager.
std::vector<IGUILayer*> GetLayers();
// Asks the first registered manager only; null without one.
IGUILayer* GetLayer(const IGUIFormLayerInfo* info);
void AddInstance(GUIFormManager& manager);
void RemoveInstance(GUIFormManager& manager);
// Raises layerListChanged.
void UpdateLayers();
void Reset();

}  // namespace GUIForms

}  // namespace mv8k::forms
