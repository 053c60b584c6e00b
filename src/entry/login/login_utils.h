#pragma once

#include <memory>

#include "engine/core/time/date_time.h"
#include "foundation/jobs/async_job.h"
#include "foundation/json/hash.h"
#include "meta/core/login_records.h"
#include "server/transport/game_server_response.h"

namespace mv8k::entry::LoginUtils {

// The input as every registered supplement fills it, in registry order.
meta::LoginInputData CreateLoginInput();
// The login body: the base keys, then the custom keys over them.
void CreateJson(const meta::LoginInputData& input, const std::shared_ptr<foundation::Hash>& json);
// What a good reply gives: "id", "token", "serverTime" (UTC; minimal when unreadable).
meta::LoginResultData ReadLoginResult(const server::ServerRequestOutput& output);
// Stores the token, sets the clocks and returns the reload job of every data observer (unstarted).
std::shared_ptr<foundation::IAsyncJob<bool>> HandleLoginResult(const meta::LoginResultData& data);
// Each timer-sync handler gets the server time plus the time since the reply, measured at its own call.
void SyncTimer(engine::DateTime serverTime, engine::DateTime finishedAt);
// The reply as the debug log shows it: without its token.
std::string PrintWithoutToken(const foundation::Hash& reply);

}  // namespace mv8k::entry::LoginUtils
