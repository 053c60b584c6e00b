#include "forms/lists/gui_list_form_creator.h"

#include "engine/core/fault.h"
#include "engine/scene/scene_object.h"
#include "forms/lists/gui_list_free_form_container.h"
#include "forms/model/gui_form.h"
#include "foundation/scene/hierarchy_utils.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::forms {

void GUIListFormCreator::CollectProvidersFromListComponent(const engine::Component& component) {
    _customListItemProviders.clear();
    for (engine::Component* candidate : component.sceneObject().components()) {
        auto* provider = dynamic_cast<IGUIListItemProvider*>(candidate);
        if (provider && !candidate->isDestroying()) _customListItemProviders.push_back({provider, candidate});
    }
}

GUIListItemProviderResult GUIListFormCreator::CreateListItemForm(IGUIList& list, const engine::Value& item,
                                                                 int32_t index,
                                                                 const std::shared_ptr<GUIFormsPool>& pool,
                                                                 GUIListFreeFormContainer& freeForms) {
    auto* component = dynamic_cast<engine::Component*>(&list);
    engine::Check(component != nullptr, "Specified cast is not valid: a list must be a scene component");
    engine::Transform& root = component->transform();
    const GUIListItemProviderInput input{&root, &list, item, index, pool, &freeForms};
    const auto providers = _customListItemProviders;  // a provider may add components
    for (const auto& entry : providers) {
        if (!entry.component.TryGet()) continue;
        GUIListItemProviderResult result;
        if (!entry.provider->GetListItem(input, result)) continue;
        if (GUIForm* form = result.listItemForm) {
            freeForms.RemoveFreeForm(form);
            foundation::TransformUtils::ResetPRS(form->transform(), &root);
            foundation::HierarchyUtils::SendHierarchyChange(form->sceneObject());
        }
        return result;
    }
    return {};
}

}  // namespace mv8k::forms
