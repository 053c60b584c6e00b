#pragma once

#include <vector>

#include "forms/lists/gui_list.h"

namespace mv8k::forms {

// Puts the item forms behind the list's other children, in element order, for a layout group to place.
class GUIListUILayoutGroup : public GUIList {
public:
    static void Describe(engine::TypeBuilder<GUIListUILayoutGroup>& type);

protected:
    void UpdateElementsPosition(std::span<engine::Transform* const> transforms) override;
};

// Puts the i-th item form into the i-th slot. A form without a slot is deactivated until a later layout
// gives it one.
class GUIListUISlots : public GUIList {
public:
    bool _stretch = false;  // stretch each form over its slot
    std::vector<engine::Handle<engine::Transform>> _slots;

    static void Describe(engine::TypeBuilder<GUIListUISlots>& type);

protected:
    void UpdateElementsPosition(std::span<engine::Transform* const> transforms) override;
};

}  // namespace mv8k::forms
