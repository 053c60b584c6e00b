#pragma once

namespace mv8k::app {

// Registers the application core's types that content and reflection name: components, features, scene
// behaviours and the start-up steps.
void RegisterTypes();

// Forgets the process-wide state of the application core: registered components and their change
// subscribers, nodes, the loop managers' count, the pools of delayed events and the game-event bus.
void ResetState();

}  // namespace mv8k::app
