#pragma once

#include <memory>

#include "app/db/db_item_reference.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::forms {
class GUIList;
}  // namespace mv8k::forms

namespace mv8k::meta {

class ShopCategoryInfo;

// On the shop screen: brings a category of its list into view.
class ShopScrollerController : public engine::SceneBehaviour {
public:
    // A category that has no element in the list (one hidden or empty) leaves the list as it is.
    void SetPositionOnCategorie(const std::shared_ptr<ShopCategoryInfo>& category, bool immediate);

    static void Describe(engine::TypeBuilder<ShopScrollerController>& type);

private:
    engine::Handle<forms::GUIList> _list;
};

// Opens the shop on a category, for the bindings of other screens: the bound one, or its own record.
class ShowShopCategory : public engine::SceneBehaviour {
public:
    app::DBItemReference _categoryReference;

    void ShowCategory(const std::shared_ptr<ShopCategoryInfo>& category);
    void Show();

    static void Describe(engine::TypeBuilder<ShowShopCategory>& type);
};

namespace ShopUIUtils {
// Scrolls an open shop there with animation; otherwise opens the shop already positioned on it.
void ShowShopScreenWithCategory(const std::shared_ptr<ShopCategoryInfo>& category);
void ScrollToCategory(engine::SceneObject& screen, const std::shared_ptr<ShopCategoryInfo>& category, bool immediate);
}  // namespace ShopUIUtils

}  // namespace mv8k::meta
