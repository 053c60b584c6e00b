/*
 * Opens and closes the common screens by reading their form infos from the UIHelperMap record and
 * handing them to the form manager. The two loading screens take a longer path through a
 * FormStateController per form info, kept in a function-local static, so their shows and hides are
 * counted against each other. The other screens open and close directly and carry text and
 * callbacks as named arguments. Without a map the form lookups give a null info and the layer
 * closes do nothing. The remaining helpers act on an element, a button or the tutorial component
 * and return early when it is absent.
 */
#include "forms/screens/ui_helper_utils.h"

#include <map>

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "forms/loading/form_state_controller.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_record.h"
#include "forms/model/gui_layer.h"
#include "forms/screens/ui_button_async_call.h"
#include "forms/screens/ui_helper_map.h"
#include "forms/tutorial/tutorial_ui_helper.h"
#include "forms/tutorial/ui_element_root.h"
#include "uikit/scroll/scroll_spring.h"
#include "uikit/scroll/scroll_utils.h"

namespace mv8k::forms {

namespace UIHelperUtils {

namespace {

struct Controllers {
    // Keyed by the form info's identity; the info is held so that the key stays valid.
    std::map<const IGUIFormInfo*, std::unique_ptr<FormStateController>> byForm;
};

// Built on first use and kept until the program ends. The map has no lock, so the calls that reach
// it must come from one thread.
Controllers& HelperControllers() {
    static Controllers state;
    return state;
}

// Both restart flags are set so that a show on top of an open form plays again with the new
// arguments. ShowGameError sets the same flags itself, so a change of this behaviour has to be
// made there as well.
void OpenWithRefresh(const std::shared_ptr<IGUIFormInfo>& info, std::shared_ptr<GUIFormArgArray> args) {
    GUIFormManagerUtils::SimpleOpenParams params;
    params.formInfo = info;
    params.argArray = std::move(args);
    params.restartAppearanceOnRefresh = true;
    params.restartViews = true;
    GUIFormManagerUtils::SimpleOpen(params);
}

// Turns a missing map into a null info, which lets each `read` take the map by reference without a
// check of its own.
template <class Read>
std::shared_ptr<GUIFormInfo> MapForm(Read read) {
    // The local pointer keeps the record alive while `read` runs.
    const auto map = Map();
    return map ? read(*map) : nullptr;
}

// A null info, or a layer that GetLayer does not find, leaves nothing to close and is passed over
// silently.
void CloseAll(const std::shared_ptr<GUILayerInfo>& info) {
    if (!info) return;
    if (IGUILayer* layer = GUIForms::GetLayer(info.get())) layer->CloseAllForms();
}

std::shared_ptr<TutorialUIHelper> Tutorial() {
    return app::AppComponentRegistry::Get<TutorialUIHelper>();
}

}  // namespace

std::shared_ptr<UIHelperMap> Map() {
    return app::DBList::GetItem<UIHelperMap>();
}

// The returned reference holds until the next Reset, which destroys the controller; ask again
// instead of storing it. A null info is a valid key too, so without a map both loading screens
// meet in one controller.
FormStateController& GetStateController(const std::shared_ptr<IGUIFormInfo>& formInfo) {
    // The lookup inserts an empty slot for a new form, and the next line fills it. Since `slot`
    // refers into the map, the controller is stored without a second lookup.
    auto& slot = HelperControllers().byForm[formInfo.get()];
    if (!slot) slot = std::make_unique<FormStateController>(formInfo);
    return *slot;
}

// Show and hide each read the map again, and the counter is found by the info's address. The two
// therefore cancel out only while the record keeps giving the same info object.
void ShowLoadingScreen() {
    GetStateController(MapForm([](const UIHelperMap& m) { return m.loadingScreenFormInfo(); })).Show();
}
void HideLoadingScreen() {
    GetStateController(MapForm([](const UIHelperMap& m) { return m.loadingScreenFormInfo(); })).Hide();
}
void ShowOpaqueLoadingScreen() {
    GetStateController(MapForm([](const UIHelperMap& m) { return m.loadingOpaqueScreenInfo(); })).Show();
}
void HideOpaqueLoadingScreen() {
    GetStateController(MapForm([](const UIHelperMap& m) { return m.loadingOpaqueScreenInfo(); })).Hide();
}

// A loading screen shown before this and hidden after it meets a new controller, because the old
// count went with the old one.
void Reset() {
    HelperControllers().byForm.clear();
}

void ShowTransitionScreen(std::function<void()> callback) {
    GUIFormManagerUtils::SimpleOpenParams params;
    params.formInfo = MapForm([](const UIHelperMap& m) { return m.transitionScreenInfo(); });
    // Wrapped only when set: a lambda around an empty function would itself count as set, and
    // calling it would throw std::bad_function_call. The form passed by the manager is dropped, as
    // callers here take no argument.
    if (callback) params.callback = [callback = std::move(callback)](GUIForm*) { callback(); };
    GUIFormManagerUtils::SimpleOpen(params);
}

void HideTransitionScreen(std::function<void()> callback) {
    GUIFormManagerUtils::SimpleCloseParams params;
    params.formInfo = MapForm([](const UIHelperMap& m) { return m.transitionScreenInfo(); });
    params.callback = std::move(callback);
    GUIFormManagerUtils::SimpleClose(params);
}

void ShowMessageScreen(const std::string& text, std::function<void()> callback) {
    auto args = std::make_shared<GUIFormArgArray>();
    args->Add("text", engine::ToValue(text));
    // The argument is added even when the callback is empty, so whoever reads it has to test it
    // before calling.
    args->Add("callback", std::move(callback));
    OpenWithRefresh(MapForm([](const UIHelperMap& m) { return m.messageScreenFormInfo(); }), std::move(args));
}

void HideMessageScreen() {
    GUIFormManagerUtils::SimpleClose(MapForm([](const UIHelperMap& m) { return m.messageScreenFormInfo(); }));
}

void ShowShortMessageToast(const std::string& text) {
    auto args = std::make_shared<GUIFormArgArray>();
    args->Add("text", engine::ToValue(text));
    OpenWithRefresh(MapForm([](const UIHelperMap& m) { return m.shortInformMessageToastFormInfo(); }), std::move(args));
}

void CloseAllBaseForms() {
    // One pointer serves both layers, so they come from the same record.
    const auto map = Map();
    if (!map) return;
    CloseAll(map->baseLayerInfo());
    CloseAll(map->popupLayerInfo());
}

void ClosePopups() {
    if (const auto map = Map()) CloseAll(map->popupLayerInfo());
}

void FocusOnElement(engine::RectTransform& element, bool immediate) {
    // A pivot of 0.5 on both axes brings the element's centre to the centre of the viewport.
    FocusOnElement(element, glm::vec2(0.5f), immediate);
}

void FocusOnElement(engine::RectTransform& element, glm::vec2 pivot, bool immediate) {
    auto* scroll = element.sceneObject().GetComponentInParent<engine::ScrollRect>(true);
    if (!scroll) return;
    // Done in two steps that must use the same pivot: first the content offset that brings the
    // element into place, then that offset as the normalised position the scroll view takes.
    const glm::vec2 offset = uikit::ScrollUtils::CalculateContentOffset(*scroll, element, pivot);
    const glm::vec2 position = uikit::ScrollUtils::CalculateNormalizedPosition(*scroll, offset, pivot);
    uikit::ScrollSpring::StandardScrollTo(*scroll, position, immediate);
}

void InvokeButtonClick(engine::SceneObject* target, std::function<void()> callback) {
    auto* button = target ? target->GetComponent<engine::Button>() : nullptr;
    // With nothing to press the callback still runs, at once, so that a sequence waiting for the
    // click goes on.
    if (!button) {
        if (callback) callback();
        return;
    }
    // The button's asynchronous call stands for its click listeners, so the caller waits for its job.
    if (auto* call = target->GetComponent<UIButtonAsyncCall>()) {
        // onClick is not raised on this path; raising it too would run the press twice.
        call->StartCallWithCallback(std::move(callback));
        return;
    }
    // The callback follows as soon as onClick returns; work that a listener merely starts is not
    // waited for. After the click only the local callback is used, not the target, which a
    // listener may have destroyed.
    button->onClick();
    if (callback) callback();
}

void ActivateTutorialElement(UIElementRoot& element, bool skipClick, std::function<void()> onClick) {
    ActivateTutorialElement(element.rectTransform(), element.GetElementPoint(), skipClick, std::move(onClick));
}

void ActivateTutorialElement(engine::RectTransform* click, engine::RectTransform* point, bool skipClick,
                             std::function<void()> onClick) {
    // Without the tutorial component the request is dropped and onClick is never called, so a
    // caller must not depend on it to continue.
    if (const auto tutorial = Tutorial()) tutorial->SetActiveButton(click, point, skipClick, std::move(onClick));
}

void ClearTutorialElement() {
    if (const auto tutorial = Tutorial()) tutorial->Clear();
}

// The loading counters are the only state these helpers keep between calls, so clearing them is
// the whole reset.
void ResetState() {
    Reset();
}

}  // namespace UIHelperUtils

namespace UIHelperScreens {

void ShowGameError(const std::string& error, std::function<void(bool)> resolve) {
    // One answer per showing: a second tap on the closing screen is dropped.
    auto answered = std::make_shared<bool>(false);
    // The lambda is copied into both arguments below, so the flag lives behind a shared pointer: a
    // plain captured bool would give each button its own. Retry followed by cancel calls
    // resolve(true), and the second answer returns at the check.
    auto answer = [answered, resolve](bool result) {
        if (*answered) return;
        *answered = true;
        // The flag is already set here, so an answer arriving from inside `resolve` is dropped
        // too. A later showing has a new flag.
        if (resolve) resolve(result);
    };
    auto args = std::make_shared<GUIFormArgArray>();
    args->Add("text", engine::ToValue(error));
    args->Add("resolveCallback", std::function<void()>([answer] { answer(true); }));
    args->Add("ignoreCallback", std::function<void()>([answer] { answer(false); }));
    GUIFormManagerUtils::SimpleOpenParams params;
    params.formInfo = UIHelperUtils::Map() ? UIHelperUtils::Map()->gameErrorScreenInfo() : nullptr;
    params.argArray = std::move(args);
    params.restartAppearanceOnRefresh = true;
    params.restartViews = true;
    GUIFormManagerUtils::SimpleOpen(params);
}

}  // namespace UIHelperScreens

namespace {
// These adapters give bindings a form of each call without a callback, passing an empty function
// in its place.
void ShowTransitionBound() {
    UIHelperUtils::ShowTransitionScreen({});
}
void HideTransitionBound() {
    UIHelperUtils::HideTransitionScreen({});
}
void ShowMessageBound(std::string text) {
    UIHelperUtils::ShowMessageScreen(text, {});
}
void ShowToastBound(std::string text) {
    UIHelperUtils::ShowShortMessageToast(text);
}
// With an empty resolve both buttons are still accepted, but their answer goes nowhere.
void ShowGameErrorBound(std::string text) {
    UIHelperScreens::ShowGameError(text, {});
}
}  // namespace

void UIHelperUtilsBindings::Describe(engine::TypeBuilder<UIHelperUtilsBindings>& type) {
    // Bindings find the operations by these strings, so renaming one breaks content that uses it.
    // Helpers that need an object or a callback are not offered.
    type.Method("ShowLoadingScreen", &UIHelperUtils::ShowLoadingScreen)
        .Method("HideLoadingScreen", &UIHelperUtils::HideLoadingScreen)
        .Method("ShowOpaqueLoadingScreen", &UIHelperUtils::ShowOpaqueLoadingScreen)
        .Method("HideOpaqueLoadingScreen", &UIHelperUtils::HideOpaqueLoadingScreen)
        .Method("ShowTransitionScreen", &ShowTransitionBound)
        .Method("HideTransitionScreen", &HideTransitionBound)
        .Method("ShowMessageScreen", &ShowMessageBound)
        .Method("HideMessageScreen", &UIHelperUtils::HideMessageScreen)
        .Method("ShowShortMessageToast", &ShowToastBound)
        .Method("ShowGameError", &ShowGameErrorBound)
        .Method("CloseAllBaseForms", &UIHelperUtils::CloseAllBaseForms)
        .Method("ClosePopups", &UIHelperUtils::ClosePopups);
}

}  // namespace mv8k::forms
