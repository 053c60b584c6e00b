#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace mv8k::engine {
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::forms {

class FormStateController;
class IGUIFormInfo;
class UIElementRoot;
class UIHelperMap;

// The common screens that any feature raises: counted loading screens, the transition, message and error
// screens and the toast, all named by the one UIHelperMap record, which every call reads afresh. Also the
// home gesture's close of whole layers, focusing a scroll view on an element, pressing a button from code and
// the tutorial overlay's target.
namespace UIHelperUtils {

// The database's map record; null when there is none.
std::shared_ptr<UIHelperMap> Map();

void ShowLoadingScreen();
void HideLoadingScreen();
void ShowOpaqueLoadingScreen();
void HideOpaqueLoadingScreen();
// Forgets every count; open forms stay open.
void Reset();
// The form's counter, made with count 0 on first request.
FormStateController& GetStateController(const std::shared_ptr<IGUIFormInfo>& formInfo);

// The callbacks run once the open or close has finished, whatever its result.
void ShowTransitionScreen(std::function<void()> callback);
void HideTransitionScreen(std::function<void()> callback);
// A repeated show re-plays the showing screen with the new text.
void ShowMessageScreen(const std::string& text, std::function<void()> callback);
void HideMessageScreen();
void ShowShortMessageToast(const std::string& text);

// Closes all forms of the base layer, then of the popup layer, at once and without their callbacks.
void CloseAllBaseForms();
void ClosePopups();

// Scrolls the nearest scroll view above the element so that its point at `pivot` comes to the same point of
// the viewport; over the next frames unless immediate.
void FocusOnElement(engine::RectTransform& element, bool immediate);
void FocusOnElement(engine::RectTransform& element, glm::vec2 pivot, bool immediate);

// Presses the target's button from code; the callback runs when the press, and the asynchronous call behind
// it, has finished.
void InvokeButtonClick(engine::SceneObject* target, std::function<void()> callback);

void ActivateTutorialElement(UIElementRoot& element, bool skipClick, std::function<void()> onClick);
void ActivateTutorialElement(engine::RectTransform* click, engine::RectTransform* point, bool skipClick,
                             std::function<void()> onClick);
void ClearTutorialElement();

void ResetState();

}  // namespace UIHelperUtils

namespace UIHelperScreens {
// The error screen with retry ("resolveCallback", true) and cancel ("ignoreCallback", false). Only the first
// answer of one showing reaches `resolve`, so a second tap on a closing screen cannot restart a request twice.
void ShowGameError(const std::string& error, std::function<void(bool)> resolve);
}  // namespace UIHelperScreens

// The facade's operations for designers' bindings.
struct UIHelperUtilsBindings {
    static void Describe(engine::TypeBuilder<UIHelperUtilsBindings>& type);
};

}  // namespace mv8k::forms
