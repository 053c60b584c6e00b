#pragma once

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// "consume" of a queued action, by its key: the action leaves the bucket "actions" and the reply lists it
// under "deleted".
Refusal ConsumeAction(CommandContext& context);

}  // namespace mv8k::localserver
