/*
 * Writes a non-empty context source into the request's JSON as a one-element list: "shop" becomes
 * ["shop"].
 */
#include "server/requests/transaction_utils.h"

#include "server/requests/game_server_utils.h"

namespace mv8k::server::TransactionUtils {

void AddTransactionContext(const ServerRequestInput& input, const TransactionContext& context) {
    if (context.source.empty()) return;
    GameServerUtils::SetInputValue(input.json, "source", foundation::JsonList{foundation::JsonValue(context.source)});
}

}  // namespace mv8k::server::TransactionUtils
