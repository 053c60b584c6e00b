#pragma once

#include <string>
#include <string_view>

// What the game asks of the device beyond its window.
namespace mv8k::engine::System {

// Opens the address with the device's default handler, without a shell. Only http, https, mailto and market
// addresses are opened; any other is refused (false) with a warning.
bool OpenUrl(std::string_view url);
bool IsOpenableUrl(std::string_view url);

// The system clipboard's text; empty when there is none or no display.
std::string GetClipboardText();
void SetClipboardText(const std::string& text);

// A message box for a problem that keeps the game from running, shown over its window or alone; nothing where
// there is no display.
void ShowProblem(const std::string& title, const std::string& text);

}  // namespace mv8k::engine::System
