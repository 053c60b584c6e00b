/*
 * Keeps one shared set of screen openers and forwards each request to the matching one, with a
 * fallback where none is installed.
 */
#include "meta/actions/common_screens.h"

#include "engine/core/log.h"

namespace mv8k::meta::CommonScreens {
namespace {

Openers& State() {
    // Created at the first call, so Install works however early it runs.
    static Openers openers;
    return openers;
}

}  // namespace

void Install(Openers openers) {
    State() = std::move(openers);
}

void ShowMessageScreen(const std::string& text, std::function<void()> confirm) {
    // The opener is copied, so it stays alive even if the call replaces or resets the set.
    if (auto show = State().showMessage) return show(text, std::move(confirm));
    engine::Log::Error("No message screen for: {0}", text);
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
    engine::Log::Error("No game error screen for: {0}", text);
    // False means cancel, so a missing screen cannot lead to endless retries.
    if (resolve) resolve(false);
}

void Reset() {
    State() = {};
}

}  // namespace mv8k::meta::CommonScreens
