#include "meta/actions/common_screens.h"

#include "forms/screens/ui_helper_utils.h"

namespace mv8k::meta::CommonScreens {
namespace {

Openers FormScreens() {
    return {.showMessage = forms::UIHelperUtils::ShowMessageScreen,
            .hideMessage = forms::UIHelperUtils::HideMessageScreen,
            .closePopups = forms::UIHelperUtils::ClosePopups,
            .showGameError = forms::UIHelperScreens::ShowGameError,
            .showToast = forms::UIHelperUtils::ShowShortMessageToast};
}

Openers& State() {
    static Openers openers = FormScreens();
    return openers;
}

}  // namespace

void Install(Openers openers) {
    State() = std::move(openers);
}

void ShowMessageScreen(const std::string& text, std::function<void()> confirm) {
    if (auto show = State().showMessage) return show(text, std::move(confirm));
    if (confirm) confirm();
}

void HideMessageScreen() {
    if (auto hide = State().hideMessage) hide();
}

void ClosePopups() {
    if (auto close = State().closePopups) close();
}

void ShowGameError(const std::string& text, std::function<void(bool)> resolve) {
    if (auto show = State().showGameError) return show(text, std::move(resolve));
    if (resolve) resolve(false);
}

void ShowShortMessageToast(const std::string& text) {
    if (auto show = State().showToast) show(text);
}

void Reset() {
    State() = FormScreens();
}

}  // namespace mv8k::meta::CommonScreens
