/*
 * Collects the active layers below this object when it is enabled and, on Escape, offers the press
 * to them from the last found to the first. Within a layer the live form with the highest sibling
 * index receives it. The first layer with a live form ends the search, whether or not that form
 * contains a back handler.
 */
#include "forms/screen/gui_back_component.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_record.h"
#include "forms/model/gui_layer.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::forms {

void GUIBackComponent::OnEnabled() {
    // The list is rebuilt only here, so a layer added or activated later is not asked until this
    // component is enabled again.
    _layers.clear();
    std::vector<IGUILayer*> found;
    sceneObject().GetComponentsInChildren(found, true);
    for (IGUILayer* layer : found) {
        bool active = true;  // the object and its ancestors up to this one are active themselves
        for (const engine::Transform* at = &layer->layerTransform(); at && at != &transform(); at = at->parent())
            active = active && at->sceneObject().activeSelf();
        // The handle is kept beside the raw interface pointer because only the handle can tell
        // later that the component is gone.
        if (active)
            _layers.push_back({layer, engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(layer))});
    }
}

void GUIBackComponent::OnUpdate() {
    if (engine::Input::Instance().GetKeyDown(engine::Key::Escape)) HandleBack();
}

bool GUIBackComponent::HandleBack() {
    // Walks a copy, so a `Back` that causes `OnEnabled` to refill `_layers` does not disturb this
    // loop.
    const auto layers = _layers;
    for (auto entry = layers.rbegin(); entry != layers.rend(); ++entry)
        if (entry->component.TryGet() && HandleBackInLayer(*entry->layer)) return true;
    return false;
}

bool GUIBackComponent::HandleBackInLayer(IGUILayer& layer) {
    auto records = foundation::ListPool<std::shared_ptr<IGUIFormRecord>>::Get();
    layer.GetRecords(records);
    std::vector<engine::Handle<GUIForm>> live;
    for (const auto& record : records) {
        const GUILayerFormState state = record->formState();
        // A form that is hiding no longer counts, so a press during its closing goes to the form
        // beneath it.
        if (GUIForm* form = record->formInstance();
            form && state != GUILayerFormState::None && state != GUILayerFormState::Hiding)
            live.emplace_back(form);
    }
    foundation::ListPool<std::shared_ptr<IGUIFormRecord>>::Release(std::move(records));
    if (live.empty()) return false;
    std::stable_sort(live.begin(), live.end(), [](const auto& a, const auto& b) {
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    // Sibling indices 2, 0, 1 sort to 0, 1, 2 and the form at 2 is taken; with equal indices the
    // later record wins.
    HandleBackInForm(*live.back());
    return true;
}

void GUIBackComponent::HandleBackInForm(GUIForm& form) {
    if (auto* handler = form.sceneObject().GetComponentInChildren<IBackButtonHandler>()) handler->Back();
}

void GUIBackComponent::Describe(engine::TypeBuilder<GUIBackComponent>& type) {
    type.Base<engine::SceneBehaviour>().Method("HandleBack", &GUIBackComponent::HandleBack);
}

}  // namespace mv8k::forms
