#pragma once

#include <functional>
#include <string>

namespace mv8k::meta {

// The common screens that meta features raise (message, game error, toast, the popup layer): the form
// system's, unless other openers are installed in their place (a test watches them so). An opener left empty
// answers as if the player had closed the screen, so no queue or request waits for ever.
namespace CommonScreens {

struct Openers {
    std::function<void(const std::string& text, std::function<void()> confirm)> showMessage;
    std::function<void()> hideMessage;
    std::function<void()> closePopups;
    // resolve(true): retry; resolve(false): cancel.
    std::function<void(const std::string& text, std::function<void(bool)> resolve)> showGameError;
    std::function<void(const std::string& text)> showToast;
};

void Install(Openers openers);
void ShowMessageScreen(const std::string& text, std::function<void()> confirm);
void HideMessageScreen();
void ClosePopups();
void ShowGameError(const std::string& text, std::function<void(bool)> resolve);
void ShowShortMessageToast(const std::string& text);
void Reset();

}  // namespace CommonScreens

}  // namespace mv8k::meta
