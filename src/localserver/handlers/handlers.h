#pragma once

#include <filesystem>

namespace mv8k::localserver {

class Dispatcher;

// Adds the handler of every game-flow command that the game sends; their data is read from `content`.
void AddHandlers(Dispatcher& dispatcher, const std::filesystem::path& content);

}  // namespace mv8k::localserver
