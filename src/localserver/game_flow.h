#pragma once

#include <string_view>

#include "localserver/http_reply.h"

namespace mv8k::localserver {

class Dispatcher;
class Store;

// Answers one "game-flow" request: one command, or the commands of its "batch", all in one transaction that is
// committed before the reply. A refusal of any of them rolls back all.
HttpReply HandleGameFlow(Store& store, const Dispatcher& dispatcher, std::string_view body, std::string_view base = {});

}  // namespace mv8k::localserver
