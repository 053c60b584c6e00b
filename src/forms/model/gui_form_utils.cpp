/*
 * Walks a form's views and passes each live one to an action, either every view or just those that
 * implement a given interface. Showing, hiding, handing over arguments or the pool, and loading or
 * saving data are thin layers over that one walk. Load and save both go through GetViewData, which
 * finds a view's part of the shared data by a key built from the view's name and type, so what one
 * call writes the other finds again.
 */
#include "forms/model/gui_form_utils.h"

#include <typeinfo>
#include <vector>

#include "engine/core/type.h"
#include "engine/core/value.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_view.h"
#include "foundation/json/hash.h"
#include "foundation/json/json_values_utils.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::forms::GUIFormUtils {

void SendMessageToViews(BaseGUIForm& form, const std::function<void(IGUIView&)>& action) {
    auto views = foundation::ListPool<engine::Handle<IGUIView>>::Get();
    views.assign(form.GetViews().begin(), form.GetViews().end());
    // The list holds handles, not pointers, so each view is looked up again just before its turn:
    // an earlier action may have destroyed it.
    for (const auto& view : views)
        if (auto* live = view.TryGet()) action(*live);
    foundation::ListPool<engine::Handle<IGUIView>>::Release(std::move(views));
}

void BaseInitialization(BaseGUIForm& form, const IGUIFormInfo& info) {
    form.sceneObject().SetName(info.name());
}

void InitializePool(BaseGUIForm& form, const std::shared_ptr<GUIFormsPool>& pool) {
    form.SetPool(pool);
    // Naming the interface picks the filtering overload, which skips views that don't implement
    // it.
    SendMessageToViews<IGUIViewProducible>(form, [&pool](IGUIViewProducible& view) { view.SetPool(pool); });
}

void ShowViews(BaseGUIForm& form) {
    SendMessageToViews(form, [](IGUIView& view) { view.Show(); });
}

void HideViews(BaseGUIForm& form) {
    SendMessageToViews(form, [](IGUIView& view) { view.Hide(); });
}

void SetViewsParams(BaseGUIForm& form, const std::shared_ptr<GUIFormArgArray>& args) {
    // Views then keep whatever an earlier open gave them, since OnParams isn't called to clear it.
    if (!args) return;
    SendMessageToViews<IGUIViewParamsHandler>(form, [&args](IGUIViewParamsHandler& view) { view.OnParams(args); });
}

// Loading can write too: a view with no saved part gets a newly made child, which stays in data.
void LoadViewsData(BaseGUIForm& form, const std::shared_ptr<foundation::Hash>& data) {
    SendMessageToViews<IGUIViewSavable>(form,
                                        [&data](IGUIViewSavable& view) { view.OnLoadData(GetViewData(view, data)); });
}

void SaveViewsData(BaseGUIForm& form, const std::shared_ptr<foundation::Hash>& data) {
    SendMessageToViews<IGUIViewSavable>(form,
                                        [&data](IGUIViewSavable& view) { view.OnSaveData(GetViewData(view, data)); });
}

// A view "Slots" of type BagView gives "Slots.BagView"; without a registered type the key is
// "Slots.". Two views of one form with equal name and type share one key and so one child, and
// renaming a view's object detaches it from data saved before.
std::string GetDataCode(const IGUIView& view) {
    const engine::Type* type = engine::FindTypeOf(typeid(view));
    return view.name() + "." + (type ? type->name() : std::string());
}

std::shared_ptr<foundation::Hash> GetViewData(const IGUIView& view, const std::shared_ptr<foundation::Hash>& data) {
    return foundation::JsonValuesUtils::GetChildOrCreate(data, GetDataCode(view));
}

}  // namespace mv8k::forms::GUIFormUtils
