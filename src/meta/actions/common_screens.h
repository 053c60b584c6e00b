#pragma once

#include <functional>
#include <string>

namespace mv8k::meta {

// The common screens that meta features raise (message, game error, the popup layer). The form system's
// facade installs the openers at start; until then a request is logged as an error and answered as if the
// player had closed the screen, so no queue or request waits for ever.
namespace CommonScreens {

struct Openers {
    std::function<void(const std::string& text, std::function<void()> confirm)> showMessage;
    std::function<void()> hideMessage;
    std::function<void()> closePopups;
    // resolve(true): retry; resolve(false): cancel.
    std::function<void(const std::string& text, std::function<void(bool)> resolve)> showGameError;
};

void Install(Openers openers);
void ShowMessageScreen(const std::string& text, std::function<void()> confirm);
void HideMessageScreen();
void ClosePopups();
void ShowGameError(const std::string& text, std::function<void(bool)> resolve);
void Reset();

}  // namespace CommonScreens

}  // namespace mv8k::meta
