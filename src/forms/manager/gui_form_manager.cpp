/*
 * Keeps the layers found under each form manager and a process-wide list of the managers
 * themselves. On creation a manager builds its form pool, gives it to its active layers, registers
 * them and then joins the shared list. Every later change of layers or managers goes through
 * GUIForms::UpdateLayers, which drops dead managers and raises layerListChanged. Layers and
 * managers are held with handles, so lookups leave out those already destroyed.
 */
#include "forms/manager/gui_form_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_layer.h"
#include "forms/pool/gui_forms_pool.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::forms {

namespace {

struct FormsState {
    engine::Event<> layerListChanged;
    std::vector<engine::Handle<GUIFormManager>> instances;
};

FormsState& Forms() {
    // Built on first use, so it is ready for callers that run during static initialisation too.
    static FormsState state;
    return state;
}

// Whether the object and its ancestors up to `top` are active themselves: during a batch's hooks the
// hierarchy flags of objects further down are not set yet.
bool IsActiveBelow(const engine::Transform& node, const engine::Transform& top) {
    // The climb stops before `top`, whose own flag is not looked at.
    for (const engine::Transform* at = &node; at && at != &top; at = at->parent())
        if (!at->sceneObject().activeSelf()) return false;
    return true;
}

}  // namespace

std::vector<IGUILayer*> GUIFormManager::layers() const {
    std::vector<IGUILayer*> result;
    // The handle decides whether the raw layer pointer beside it may still be used.
    for (const auto& entry : _layers)
        if (entry.component.TryGet()) result.push_back(entry.layer);
    return result;
}

bool GUIFormManager::AddLayer(const std::shared_ptr<IGUIFormLayerInfo>& info, IGUILayer* layer) {
    if (!info || !layer) return false;
    // Infos are compared by identity. The layer registered first keeps the place, which makes an
    // info unique within one manager.
    const bool taken = std::any_of(_layers.begin(), _layers.end(),
                                   [&](const LayerEntry& entry) { return entry.info.get() == info.get(); });
    if (taken) {
        const auto own = layer->layerInfo();
        engine::Log::Error("Duplicate layer {0}", own ? own->name() : std::string());
        return false;
    }
    _layers.push_back({info, layer, engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(layer))});
    // While OnCreated is adding layers this is still false, so three layers found there cause one
    // event, from AddInstance, and not three more.
    if (_isInitialized) GUIForms::UpdateLayers();
    return true;
}

bool GUIFormManager::RemoveLayer(const IGUIFormLayerInfo* info) {
    // Matches by info alone, so the entry of a layer that is already destroyed can still be
    // removed.
    auto found = std::find_if(_layers.begin(), _layers.end(),
                              [info](const LayerEntry& entry) { return entry.info.get() == info; });
    if (found == _layers.end()) return false;
    _layers.erase(found);
    if (_isInitialized) GUIForms::UpdateLayers();
    return true;
}

IGUILayer* GUIFormManager::GetLayer(const IGUIFormLayerInfo* info) const {
    if (!info) return nullptr;
    for (const auto& entry : _layers)
        if (entry.info.get() == info) return entry.component.TryGet() ? entry.layer : nullptr;
    return nullptr;
}

void GUIFormManager::OnCreated() {
    auto& pool = engine::SceneObject::Create("Pool");
    // Deactivated before anything is put under it, so that objects parked there are not active in
    // the hierarchy.
    pool.SetActive(false);
    foundation::TransformUtils::ResetPRS(pool.transform(), &transform());
    pool.transform().SetAsFirstSibling();
    _formsPool = std::make_shared<GUIFormsPool>(&pool.transform());

    std::vector<IGUILayer*> found;
    sceneObject().GetComponentsInChildren(found, true);
    for (IGUILayer* layer : found) {
        if (!IsActiveBelow(layer->layerTransform(), transform())) continue;
        if (auto info = layer->layerInfo()) {
            // The pool is set before the layer is registered, so a layer that can be looked up
            // already has it.
            layer->SetPool(_formsPool);
            AddLayer(info, layer);
        } else {
            engine::Log::Error("Empty layer at {0}", foundation::TransformUtils::GetPath(layer->layerTransform()));
        }
    }
    // Joins only after the layers are collected, because this raises the event and its listeners
    // should find them complete.
    GUIForms::AddInstance(*this);
    _isInitialized = true;
}

void GUIFormManager::OnDestroyed() {
    // Leaves the shared list first: listeners of the event raised here no longer get this manager,
    // whose pool is destroyed next.
    GUIForms::RemoveInstance(*this);
    if (_formsPool) _formsPool->Destroy();
    _layers.clear();
}

void GUIFormManager::Describe(engine::TypeBuilder<GUIFormManager>& type) {
    type.Base<engine::SceneBehaviour>();
}

namespace GUIForms {

engine::Event<>& layerListChanged() {
    return Forms().layerListChanged;
}

std::vector<GUIFormManager*> GetInstances() {
    // A fresh list of the live managers, so callers can loop over it while managers come and go in
    // the shared one.
    std::vector<GUIFormManager*> result;
    for (const auto& manager : Forms().instances)
        if (auto* live = manager.TryGet()) result.push_back(live);
    return result;
}

std::vector<IGUILayer*> GetLayers() {
    std::vector<IGUILayer*> result;
    for (GUIFormManager* manager : GetInstances())
        for (IGUILayer* layer : manager->layers()) result.push_back(layer);
    return result;
}

IGUILayer* GetLayer(const IGUIFormLayerInfo* info) {
    const auto managers = GetInstances();
    // Only the first live manager is asked, unlike GetLayers, which joins the layers of all. A
    // layer known only to a second manager gives null here.
    return managers.empty() ? nullptr : managers.front()->GetLayer(info);
}

void AddInstance(GUIFormManager& manager) {
    Forms().instances.emplace_back(&manager);
    UpdateLayers();
}

void RemoveInstance(GUIFormManager& manager) {
    std::erase_if(Forms().instances,
                  [&manager](const auto& held) { return !held.TryGet() || held.TryGet() == &manager; });
    UpdateLayers();
}

void UpdateLayers() {
    // Dead handles go before the event is raised, so listeners see the pruned list.
    Forms().instances.erase(std::remove_if(Forms().instances.begin(), Forms().instances.end(),
                                           [](const auto& held) { return !held.TryGet(); }),
                            Forms().instances.end());
    layerListChanged()();
}

void Reset() {
    // Managers and listeners are dropped without raising the event.
    Forms().instances.clear();
    Forms().layerListChanged.Clear();
}

}  // namespace GUIForms

}  // namespace mv8k::forms
