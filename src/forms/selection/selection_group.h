#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/value.h"

namespace mv8k::forms {

class ISelectionGroup;

// One entry of a selection group, showing an item.
class ISelectionItem {
public:
    virtual ~ISelectionItem() = default;
    virtual ISelectionGroup* selectionGroup() const = 0;
    virtual void SetSelectionGroup(ISelectionGroup* group) = 0;
    virtual const engine::Value& item() const = 0;
    virtual void SetItem(engine::Value item) = 0;
};

// Which entries of a list are selected. There is no toggle: selecting a selected entry never unselects it.
class ISelectionGroup {
public:
    virtual ~ISelectionGroup() = default;
    virtual engine::Event<>& listChangedEvent() = 0;
    virtual engine::Event<>& selectionChangedEvent() = 0;
    // The entries in order.
    virtual std::vector<ISelectionItem*> list() const = 0;
    // False for null.
    virtual bool IsSelected(const ISelectionItem* entry) const = 0;
    // Only the group's own entry type; null clears a single selection.
    virtual void Select(ISelectionItem* entry) = 0;
    virtual void Unselect(ISelectionItem* entry) = 0;
};

namespace SelectionGroupUtils {

// The selection step both groups share, over their selected entries in selection order. `tell` informs one
// entry of its new state. False when nothing happened (a reselect that is not allowed).
template <class Entry, class Contains, class Tell>
bool Select(std::vector<Entry>& selected, const Entry& entry, bool isNull, bool multiselection, bool canReselect,
            Contains contains, Tell tell) {
    if (!isNull && contains(entry) && !canReselect) return false;
    std::vector<Entry> previous;
    if (!multiselection) previous = std::move(selected);
    if (!multiselection) selected.clear();
    if (!isNull) {
        if (!contains(entry)) selected.push_back(entry);
        tell(entry);
    }
    for (const auto& old : previous) tell(old);
    return true;
}

}  // namespace SelectionGroupUtils

}  // namespace mv8k::forms
