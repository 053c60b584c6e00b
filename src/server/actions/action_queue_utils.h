#pragma once

#include "server/actions/action_queue_interfaces.h"

namespace mv8k::server::ActionQueueUtils {

// Starts the registered launcher; with `restart` it is stopped first.
void StartActionQueue(bool restart);
void ApplyActionQueueSettings(IActionQueueSettingsProvider& provider);

}  // namespace mv8k::server::ActionQueueUtils
