#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mv8k::foundation {
class Hash;
}

namespace mv8k::forms {

class GUIFormArgArray;
class GUIFormsPool;
class IGUIFormInfo;
class IGUIView;
class BaseGUIForm;

// What the form system does to all views of a form, in the order of GetViews. The views are read into a
// temporary list first, so a view that changes the form's list meanwhile cannot disturb the walk; a view
// destroyed during the walk is passed over.
namespace GUIFormUtils {

void SendMessageToViews(BaseGUIForm& form, const std::function<void(IGUIView&)>& action);
template <class T, class F>
void SendMessageToViews(BaseGUIForm& form, F&& action) {
    SendMessageToViews(form, [&action](IGUIView& view) {
        if (auto* typed = dynamic_cast<T*>(&view)) action(*typed);
    });
}

// Names the form's object after the form info.
void BaseInitialization(BaseGUIForm& form, const IGUIFormInfo& info);
// Stores the pool in the form and hands it to its producible views.
void InitializePool(BaseGUIForm& form, const std::shared_ptr<GUIFormsPool>& pool);
void ShowViews(BaseGUIForm& form);
void HideViews(BaseGUIForm& form);
// A null array is never delivered.
void SetViewsParams(BaseGUIForm& form, const std::shared_ptr<GUIFormArgArray>& args);
void LoadViewsData(BaseGUIForm& form, const std::shared_ptr<foundation::Hash>& data);
void SaveViewsData(BaseGUIForm& form, const std::shared_ptr<foundation::Hash>& data);
// The view's name, ".", and the short name of its type.
std::string GetDataCode(const IGUIView& view);
// The child under the view's data code, made and stored when missing.
std::shared_ptr<foundation::Hash> GetViewData(const IGUIView& view, const std::shared_ptr<foundation::Hash>& data);

}  // namespace GUIFormUtils

}  // namespace mv8k::forms
