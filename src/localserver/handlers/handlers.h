#pragma once

namespace mv8k::localserver {

class Dispatcher;

// Adds the handler of every game-flow command that the game sends.
void AddHandlers(Dispatcher& dispatcher);

}  // namespace mv8k::localserver
