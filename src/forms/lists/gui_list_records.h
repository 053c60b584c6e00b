#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"

namespace mv8k::engine {
class Transform;
}

namespace mv8k::forms {

class GUIForm;
class GUIFormsPool;
class GUIListFreeFormContainer;

// One shown element of a list: its position in the item set, its item and its form (unset while it has none).
struct GUIListItemRecord {
    int32_t index = 0;
    engine::Value item;
    engine::Handle<GUIForm> form;
};

// A form view that shows a collection as item forms. Item forms get the arguments "item", "index" and
// "guiList" before they are shown.
class IGUIList {
public:
    virtual ~IGUIList() = default;
    // The items are copied: later changes of the caller's list do not reach the list.
    virtual void SetItems(const engine::ValueList& items) = 0;
    virtual std::vector<GUIListItemRecord> GetCurrentElements() const = 0;
};

struct GUIListItemProviderInput {
    engine::Transform* root = nullptr;  // where new pool instances are made: the list's own transform
    IGUIList* list = nullptr;
    engine::Value item;
    int32_t index = 0;
    std::shared_ptr<GUIFormsPool> formsPool;  // may be null
    GUIListFreeFormContainer* freeFormContainer = nullptr;
};

struct GUIListItemProviderResult {
    bool success = false;
    GUIForm* listItemForm = nullptr;
};

// Supplies the form of an item it accepts; a component on the list's own scene object.
class IGUIListItemProvider {
public:
    virtual ~IGUIListItemProvider() = default;
    // False leaves the result as (false, null).
    virtual bool GetListItem(const GUIListItemProviderInput& input, GUIListItemProviderResult& result) = 0;
};

}  // namespace mv8k::forms
