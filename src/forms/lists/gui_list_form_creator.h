#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "forms/lists/gui_list_records.h"

namespace mv8k::engine {
class Component;
}

namespace mv8k::forms {

// Turns an item into a form through the item providers on the list's object: the first that answers wins.
class GUIListFormCreator {
public:
    // Every component on the object of `component` that is a provider, in component order.
    void CollectProvidersFromListComponent(const engine::Component& component);
    // The list must be a scene component. The form of the winning provider leaves the free forms and is
    // placed under the list with an identity transform.
    GUIListItemProviderResult CreateListItemForm(IGUIList& list, const engine::Value& item, int32_t index,
                                                 const std::shared_ptr<GUIFormsPool>& pool,
                                                 GUIListFreeFormContainer& freeForms);

private:
    struct Provider {
        IGUIListItemProvider* provider;
        engine::Handle<engine::Component> component;
    };
    std::vector<Provider> _customListItemProviders;
};

}  // namespace mv8k::forms
