#pragma once

#include <string>

#include "server/requests/server_request_input.h"

namespace mv8k::server {

// The screen or place that started a transaction.
struct TransactionContext {
    std::string source;
};

namespace TransactionUtils {
// "source": [source] on the input; nothing for an empty source.
void AddTransactionContext(const ServerRequestInput& input, const TransactionContext& context);
}  // namespace TransactionUtils

}  // namespace mv8k::server
