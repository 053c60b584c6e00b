#pragma once

#include <memory>

#include "app/db/db_item_reference.h"
#include "app/db/db_list.h"
#include "forms/model/gui_form_info.h"

namespace mv8k::forms::UIMapUtils {

// The form a UI map's reference names; null when empty or not a form.
inline std::shared_ptr<IGUIFormInfo> FormInfo(const app::DBItemReference& reference) {
    return app::DBItemReferenceUtils::Get<IGUIFormInfo>(&reference);
}

// The screen that a reference of the database's one map of type T names, resolved afresh on every read; a
// fault when the database has no such map, null when the reference names no form.
template <class T>
std::shared_ptr<IGUIFormInfo> Screen(app::DBItemReference T::*reference) {
    return FormInfo((*app::DBList::GetItem<T>()).*reference);
}

// The screen that a reference of `map` names; null without a map or when the reference names no form.
template <class T>
std::shared_ptr<IGUIFormInfo> Screen(const T* map, app::DBItemReference T::*reference) {
    return map ? FormInfo(map->*reference) : nullptr;
}
template <class T>
std::shared_ptr<IGUIFormInfo> Screen(const std::shared_ptr<T>& map, app::DBItemReference T::*reference) {
    return Screen(map.get(), reference);
}

}  // namespace mv8k::forms::UIMapUtils
