/*
 * Wraps the SDL calls that reach the desktop: opening addresses, the clipboard and a message box.
 * OpenUrl checks an address for control characters and for its scheme before SDL gets it. The
 * clipboard functions do nothing while SDL's video subsystem is off, whereas ShowProblem starts it
 * when needed.
 */
#include "engine/os/system.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <SDL.h>

#include "engine/core/log.h"

namespace mv8k::engine::System {

bool IsOpenableUrl(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme(url.substr(0, colon));
    // tolower is undefined for negative values, so each byte goes in as unsigned char.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
    if (scheme == "mailto" || scheme == "market") return !rest.empty();
    return false;
}

bool OpenUrl(std::string_view url) {
    // Control characters could split the address into more than one argument of the handler.
    const bool clean =
        std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (!clean || !IsOpenableUrl(url)) {
        Log::Warning("Refused to open the address \"{0}\"", std::string(url));
        return false;
    }
    // SDL needs a terminated string, which a string_view doesn't promise.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning("Could not open the address \"{0}\": {1}", text, std::string(SDL_GetError()));
        return false;
    }
    return true;
}

std::string GetClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // The buffer from SDL belongs to the caller, so it is freed once copied; SDL_free accepts
    // null.
    SDL_free(text);
    return result;
}

void SetClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

void ShowProblem(const std::string& title, const std::string& text) {
    // Without a desktop there is nowhere to show it, and the caller has printed it already.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        Log::Info("No message box could be shown: {0}", std::string(SDL_GetError()));
}

}  // namespace mv8k::engine::System
