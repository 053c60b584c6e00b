#pragma once

#include <filesystem>

namespace mv8k::localserver {

class Dispatcher;

// Adds the handler of every game-flow command that the game sends; their data is read from `content`. Without
// `withTutorial`, the menu tutorial that a new player's kit asks for is never queued.
void AddHandlers(Dispatcher& dispatcher, const std::filesystem::path& content, bool withTutorial = true);

}  // namespace mv8k::localserver
