#pragma once

#include <memory>
#include <vector>

#include "forms/lists/gui_list_records.h"

namespace mv8k::forms {

class GUIForm;
class GUIFormsPool;

// The forms a list no longer shows, with the index and item they last showed, kept hidden for reuse. Holds a
// form at most once.
class GUIListFreeFormContainer {
public:
    // Adds every record whose form is set and not free yet, in order.
    void CollectFreeForms(const std::vector<GUIListItemRecord>& records);
    bool ContainsForm(const GUIForm* form) const;
    // Hides every free form at once, with its views.
    void PrepareFreeFormsForReuse();
    // Takes out the first free form whose item equals `item`; null when none.
    GUIForm* FindFreeFormWithSameItem(const engine::Value& item);
    bool RemoveFreeForm(const GUIForm* form);
    // Hides the record's form at once and keeps it; false for an unset or already free form.
    bool AddFreeFormAndPrepareToUse(const GUIListItemRecord& record);
    // Gives every free form back to the pool; without a pool they are destroyed, since nothing could reuse them.
    void RecycleFreeForms(GUIFormsPool* pool);
    const std::vector<GUIListItemRecord>& GetCurrentFreeForms() const { return _freeItemRecords; }

    // Hides a form and its views at once, unless it is hidden already (views would log a second hide).
    static void HideImmediate(GUIForm& form);
    // Shows a form's views and the form at once.
    static void ShowImmediate(GUIForm& form);

private:
    std::vector<GUIListItemRecord> _freeItemRecords;
};

}  // namespace mv8k::forms
