#include "localserver/handlers/action_consume_handler.h"

#include "localserver/bucket_writer.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

// A consume that comes again, after its reply was lost, succeeds as well: only the player's own bucket is
// looked at, and an action that is gone is reported gone.
Refusal ConsumeAction(CommandContext& context) {
    context.transaction.Delete(context.player, actionsBucket, context.item);
    return std::nullopt;
}

}  // namespace mv8k::localserver
