#pragma once

#include <memory>

#include "app/db/db_item_reference.h"
#include "forms/model/gui_form_info.h"

namespace mv8k::meta::UIMapUtils {

// The form a UI map's reference names; null when empty or not a form.
inline std::shared_ptr<forms::IGUIFormInfo> FormInfo(const app::DBItemReference& reference) {
    return app::DBItemReferenceUtils::Get<forms::IGUIFormInfo>(&reference);
}

}  // namespace mv8k::meta::UIMapUtils
