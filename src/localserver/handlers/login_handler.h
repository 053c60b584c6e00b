#pragma once

#include <string_view>

#include "localserver/http_reply.h"

namespace mv8k::localserver {

class Dispatcher;
class Store;
struct NewPlayerKit;

// The "login" endpoint: finds the player of the device, or makes one with the kit, and opens a new session.
// Replies {"id", "token", "serverTime"} and both buckets whole, after the dispatcher's login steps.
HttpReply HandleLogin(Store& store, const NewPlayerKit& kit, std::string_view body,
                      const Dispatcher* dispatcher = nullptr);

}  // namespace mv8k::localserver
