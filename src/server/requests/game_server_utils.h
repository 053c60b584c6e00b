#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/hash.h"
#include "server/requests/converted_job.h"
#include "server/requests/game_server_request_params.h"
#include "server/requests/game_server_settings.h"
#include "server/requests/response_data.h"
#include "server/requests/server_request_input.h"

namespace mv8k::server {

class AdvancedServerRequestJob;
class IGameServerErrorResolver;

// The rules that the request builder and the login share: the envelope's keys, the URL, the settings and the
// request ids. An unset text is JSON null on the wire, an empty one "".
namespace GameServerUtils {

constexpr std::string_view MODERN_SERVER_ROOT_COMMAND = "game-flow";

// Sets "item" and "command", or removes each whose value is unset or empty.
void AddCommandNameToInput(const ServerRequestInput& input, const std::optional<std::string>& item,
                           const std::optional<std::string>& command);
// "token" from the token holder; null while none is stored.
void AddDefaultInput(const std::shared_ptr<foundation::Hash>& json);
// 32 hexadecimal digits from a secure random source: the "requestId" of a game-flow request.
std::string NewRequestId();
// Appends {"item", "command"[, "args"]} to the "batch" list, which it creates on first use.
void AddBatchCommand(const ServerRequestInput& root, const std::optional<std::string>& item,
                     const std::optional<std::string>& command, const ServerRequestInput* commandInput = nullptr);
// A key set on the input; a fault when the input has no object.
void SetInputValue(const std::shared_ptr<foundation::Hash>& json, std::string key, foundation::JsonValue value);

GameServerRequestParams CreateModernRequestParams(const ServerRequestInput& input);
GameServerRequestParams CreateRequestParams(std::string_view command, const ServerRequestInput& input);
std::string GetFullUrl(std::string_view host, std::string_view command);
ServerSettingsData LoadSettings();

// The current id, then the counter rises: 0, 1, 2 ... Simulated requests draw from the same counter.
int32_t GenerateNextRequestId();
// The counter back to 0. Runs when the application starts.
void Reset();

// The shared chain: statuses 500 to 504, then network and HTTP failures, then an "error" key.
std::shared_ptr<IGameServerErrorResolver> CreateDefaultErrorResolver();
const std::shared_ptr<IGameServerErrorResolver>& DefaultErrorResolver();

std::shared_ptr<AdvancedServerRequestJob> CreateRawRequest();
// With the next id, the logs flag and a copy of the registered middlewares.
std::shared_ptr<AdvancedServerRequestJob> CreateRequestJobWithMiddlewares(GameServerRequestParams params);

template <class T>
std::shared_ptr<foundation::IAsyncJob<T>> ConvertResult(std::shared_ptr<foundation::IAsyncJob<GameServerResponse>> job,
                                                        std::function<T(const GameServerResponse&)> convert) {
    return std::make_shared<ConvertedJob<T>>(std::move(job), std::move(convert));
}

// Failed with the error text, without calling the converter, for a reply with an error.
template <class T>
ResponseData<T> CreateDataResponse(const GameServerResponse& response,
                                   const std::function<T(const ServerRequestOutput&)>& convert) {
    if (response.isOk()) return ResponseData<T>::Succeed(convert(response.ToRequestOutput()));
    return ResponseData<T>::Failed(response.exception.text);
}

template <class T>
std::shared_ptr<foundation::IAsyncJob<ResponseData<T>>> ConvertResultToDataResponse(
    std::shared_ptr<foundation::IAsyncJob<GameServerResponse>> job,
    std::function<T(const ServerRequestOutput&)> convert) {
    return ConvertResult<ResponseData<T>>(std::move(job), [convert = std::move(convert)](const GameServerResponse& r) {
        return CreateDataResponse<T>(r, convert);
    });
}

}  // namespace GameServerUtils

}  // namespace mv8k::server
