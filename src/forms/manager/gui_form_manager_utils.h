#pragma once

#include <functional>
#include <memory>

namespace mv8k::forms {

class GUIForm;
class GUIFormArgArray;
class IGUIFormInfo;
class IGUIFormRecord;
class IGUILayer;

// How features show and hide screens: on the layer the form info names, with a repeated open refreshing
// the screen instead of opening it twice.
namespace GUIFormManagerUtils {

struct SimpleOpenParams {
    IGUILayer* guiLayer = nullptr;  // null: the form info's layer
    std::shared_ptr<IGUIFormInfo> formInfo;
    bool immediate = false;
    std::shared_ptr<GUIFormArgArray> argArray;
    bool restartAppearanceOnRefresh = false;
    bool restartViews = false;
    std::function<void(GUIForm*)> callback;
};

struct SimpleCloseParams {
    IGUILayer* guiLayer = nullptr;
    std::shared_ptr<IGUIFormInfo> formInfo;
    bool immediate = false;
    std::function<void()> callback;
};

// The callback runs once: at once when the form is opening or open, else when the layer answers.
void SimpleOpen(const std::shared_ptr<IGUIFormInfo>& info, bool immediate = false,
                std::shared_ptr<GUIFormArgArray> args = nullptr);
void SimpleOpen(const SimpleOpenParams& params);
// The callback runs once: at once when the form was not open, else when the layer answers.
void SimpleClose(const std::shared_ptr<IGUIFormInfo>& info, bool immediate = false);
void SimpleClose(const SimpleCloseParams& params);

void RestartAppearance(GUIForm& form, bool immediate);
void RestartViews(GUIForm& form);

std::shared_ptr<IGUIFormRecord> FindRecord(const IGUILayer* layer,
                                           const std::function<bool(const IGUIFormRecord&)>& predicate);
std::shared_ptr<IGUIFormRecord> FindRecord(const IGUILayer* layer, const IGUIFormInfo* info);
std::shared_ptr<IGUIFormRecord> FindRecord(const IGUIFormInfo* info);
GUIForm* FindFormInstance(const IGUILayer* layer, const IGUIFormInfo* info);
GUIForm* FindFormInstance(const IGUIFormInfo* info);
// The form's record exists and is hiding, showing or ready.
bool IsActiveForm(const IGUIFormInfo* info);
// The layer the form info names among the registered layers, or null.
IGUILayer* LayerOf(const IGUIFormInfo* info);

}  // namespace GUIFormManagerUtils

}  // namespace mv8k::forms
