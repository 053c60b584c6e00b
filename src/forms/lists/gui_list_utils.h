#pragma once

#include <cstdint>

#include "forms/lists/gui_list_records.h"

namespace mv8k::forms {

// What the item providers and the lists share.
namespace GUIListUtils {

// The equality by which a list reuses a form: plain values by content, objects by identity.
bool IsSameItem(const engine::Value& a, const engine::Value& b);
// The standard body of a provider that knows its template: a free form of it, else a new pool instance.
bool GetListItem(const GUIListItemProviderInput& input, int32_t templateId, GUIListItemProviderResult& result);
// The first free form (in free order) that the pool made from the template.
bool FindFreeForm(const GUIListItemProviderInput& input, int32_t templateId, GUIForm*& form);
// A new instance of the template under input.root; false without a pool or for an id the pool does not know.
bool CreateForm(const GUIListItemProviderInput& input, int32_t templateId, GUIForm*& form);
// Hands the form's argument views "item", "index" and "guiList" (the list as an engine object).
void InitFormArguments(IGUIList& list, const GUIListItemRecord& record);
// The first record of the list whose item is that very object; false and an empty record when none.
bool FindListItemRecord(const IGUIList& list, const engine::Value& item, GUIListItemRecord& record);

}  // namespace GUIListUtils

}  // namespace mv8k::forms
