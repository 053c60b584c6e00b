/*
 * Shows the shop screen and scrolls it to a category. ShowShopCategory passes its category to
 * ShopUIUtils, which reuses the open screen or opens a new one, then looks inside it for a
 * ShopScrollerController to move the list. Scrolling is optional: with no category, scroller or
 * matching element, the screen still shows and its position is left alone.
 */
#include "meta/shop/shop_ui.h"

#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "forms/lists/gui_list.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form.h"
#include "forms/screens/ui_helper_utils.h"
#include "meta/shop/shop_entries.h"
#include "meta/shop/shop_records.h"

namespace mv8k::meta {

void ShopScrollerController::SetPositionOnCategorie(const std::shared_ptr<ShopCategoryInfo>& category, bool immediate) {
    const forms::GUIList* list = _list.TryGet();
    if (!list || !category) return;
    // Entries are matched by pointer, so the category must be the same record instance that the
    // entry holds. The search ends at the first match even if that element has no form to focus
    // on, in which case nothing scrolls.
    for (const auto& element : list->GetCurrentElements()) {
        auto entry = element.item.AsShared<ShopCategoryEntry>();
        if (!entry || entry->categoryInfo != category) continue;
        forms::GUIForm* form = element.form.TryGet();
        auto* rect = form ? dynamic_cast<engine::RectTransform*>(&form->transform()) : nullptr;
        if (rect) forms::UIHelperUtils::FocusOnElement(*rect, {0.0f, 0.5f}, immediate);
        return;
    }
}

void ShopScrollerController::Describe(engine::TypeBuilder<ShopScrollerController>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_list", &ShopScrollerController::_list)
        .Method("SetPositionOnCategorie", &ShopScrollerController::SetPositionOnCategorie);
}

void ShowShopCategory::ShowCategory(const std::shared_ptr<ShopCategoryInfo>& category) {
    ShopUIUtils::ShowShopScreenWithCategory(category);
}

void ShowShopCategory::Show() {
    ShowCategory(app::DBItemReferenceUtils::Get<ShopCategoryInfo>(&_categoryReference));
}

void ShowShopCategory::Describe(engine::TypeBuilder<ShowShopCategory>& type) {
    type.Base<engine::SceneBehaviour>();
    app::ReferenceField(type, "_categoryReference", &ShowShopCategory::_categoryReference);
    type.Method("ShowCategory", &ShowShopCategory::ShowCategory).Method("Show", &ShowShopCategory::Show);
}

void ShopUIUtils::ShowShopScreenWithCategory(const std::shared_ptr<ShopCategoryInfo>& category) {
    auto screen = UIMapUtils::Screen(&ShopUIMap::_shopScreenReference);
    // A screen that is already open is scrolled in place with immediate off; a newly opened one is
    // positioned with immediate on.
    if (forms::GUIForm* open = forms::GUIFormManagerUtils::FindFormInstance(screen.get())) {
        ScrollToCategory(open->sceneObject(), category, false);
        return;
    }
    // The category is captured by value, so the record stays alive until the callback runs, even
    // if the caller has let go of it.
    forms::GUIFormManagerUtils::SimpleOpen({.formInfo = screen, .callback = [category](forms::GUIForm* form) {
                                                if (form) ScrollToCategory(form->sceneObject(), category, true);
                                            }});
}

void ShopUIUtils::ScrollToCategory(engine::SceneObject& screen, const std::shared_ptr<ShopCategoryInfo>& category,
                                   bool immediate) {
    if (auto* scroller = screen.GetComponentInChildren<ShopScrollerController>())
        scroller->SetPositionOnCategorie(category, immediate);
}

}  // namespace mv8k::meta
