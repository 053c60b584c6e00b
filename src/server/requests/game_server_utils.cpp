/*
 * Turns a request's input into its body, URL, parameters and job. The input helpers edit the
 * caller's JSON object in place; CreateRequestParams then writes it out as text, and
 * CreateRequestJobWithMiddlewares puts the parameters into a numbered job with the settings and
 * the registered middlewares. Edits to the input must therefore come before the parameters are
 * made. The job counter and the default error chain are statics shared by all callers.
 */
#include "server/requests/game_server_utils.h"

#include <array>

#include <openssl/rand.h>

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/fault.h"
#include "server/requests/advanced_server_request_job.h"
#include "server/requests/server_middleware_container.h"
#include "server/requests/server_token_holder.h"
#include "server/transport/game_server_error_resolver.h"

namespace mv8k::server::GameServerUtils {
namespace {

// Returned by reference, so that GenerateNextRequestId and Reset change the same integer.
int32_t& RequestIndex() {
    static int32_t index = 0;
    return index;
}

foundation::JsonValue TextOrNull(const std::optional<std::string>& text) {
    return text ? foundation::JsonValue(*text) : foundation::JsonValue();
}

void SetOrRemove(const std::shared_ptr<foundation::Hash>& json, std::string key,
                 const std::optional<std::string>& value) {
    engine::Check(json != nullptr, "JsonObject can't be null");
    // Removing the key, rather than skipping it, keeps a command set earlier from staying in the
    // body once it is cleared.
    if (!value || value->empty())
        json->Remove(key);
    else
        json->Set(std::move(key), *value);
}

}  // namespace

void AddCommandNameToInput(const ServerRequestInput& input, const std::optional<std::string>& item,
                           const std::optional<std::string>& command) {
    SetOrRemove(input.json, "item", item);
    SetOrRemove(input.json, "command", command);
}

void AddDefaultInput(const std::shared_ptr<foundation::Hash>& json) {
    SetInputValue(json, "token", TextOrNull(ServerTokenHolder::token()));
}

void SetInputValue(const std::shared_ptr<foundation::Hash>& json, std::string key, foundation::JsonValue value) {
    engine::Check(json != nullptr, "JsonObject can't be null");
    json->Set(std::move(key), std::move(value));
}

void AddBatchCommand(const ServerRequestInput& root, const std::optional<std::string>& item,
                     const std::optional<std::string>& command, const ServerRequestInput* commandInput) {
    engine::Check(root.json != nullptr, "JsonObject can't be null");
    foundation::JsonValue* batch = root.json->Find("batch");
    if (!batch) {
        root.json->Set("batch", foundation::JsonList{});
        // The first look-up gave null, so a second one fetches the list just stored; the entry
        // must go into the body's own list.
        batch = root.json->Find("batch");
    }
    foundation::JsonList* list = batch->list();
    // A "batch" set earlier to another type, such as a string given to AddInputValue, ends in a
    // fault here and is not overwritten.
    engine::Check(list != nullptr, "\"batch\" holds no list of commands");
    auto entry = std::make_shared<foundation::Hash>();
    entry->Set("item", TextOrNull(item));
    entry->Set("command", TextOrNull(command));
    if (commandInput && commandInput->json) entry->Set("args", commandInput->json);
    list->push_back(std::move(entry));
}

GameServerRequestParams CreateModernRequestParams(const ServerRequestInput& input) {
    return CreateRequestParams(MODERN_SERVER_ROOT_COMMAND, input);
}

GameServerRequestParams CreateRequestParams(std::string_view command, const ServerRequestInput& input) {
    const ServerSettingsData settings = LoadSettings();
    // An input without an object sends an empty object; a null one would leave the parameters'
    // text empty.
    auto json = input.json ? input.json : std::make_shared<foundation::Hash>();
    // A game-flow request's id is written into its body once, here: sent again after its reply was lost, the
    // request carries the same id, and the server answers with that reply rather than carry it out twice.
    if (command == MODERN_SERVER_ROOT_COMMAND) {
        // The id goes into a copy, so the caller's input stays without it and two requests made
        // from one input carry different ids.
        json = std::make_shared<foundation::Hash>(*json);
        json->Set("requestId", NewRequestId());
    }
    // The constructor writes the body's text, so the id must already be in the object here.
    GameServerRequestParams params(GetFullUrl(settings.host, command), std::move(json));
    params.errorResolver = DefaultErrorResolver();
    return params;
}

// Host "h" and command "game-flow" give "h/game-flow"; the slash is added without a check, so the
// host must not end in one.
std::string GetFullUrl(std::string_view host, std::string_view command) {
    std::string url(host);
    url += '/';
    url += command;
    return url;
}

// A registered component wins over the database, of which only the first record is read. Nothing
// is cached: each call sees the values of that moment.
ServerSettingsData LoadSettings() {
    if (auto component = app::AppComponentRegistry::Get<ServerSettingsComponent>())
        return {component->host, component->logs, component->timeouts};
    const auto& records = app::DBList::GetItems<GameServerSettings>();
    engine::Check(!records.empty() && records.front() != nullptr, "The database holds no GameServerSettings");
    return {records.front()->GetHost(), records.front()->logsEnabled(), records.front()->timeouts()};
}

std::string NewRequestId() {
    // Random, not from the game's seeded numbers: an id must never come back, also across restarts.
    std::array<unsigned char, 16> bytes{};
    // RAND_bytes returns 1 only on success; any other result is a fault, since the zeroed array
    // would give a repeated id.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) engine::ThrowFault("No secure random bytes");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        // High half first: byte 0xA7 becomes "a7", so 16 bytes make 32 digits.
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// This number identifies the job inside the program and repeats after Reset; it is not the random
// "requestId" in the body.
int32_t GenerateNextRequestId() {
    return RequestIndex()++;
}

void Reset() {
    RequestIndex() = 0;
}

std::shared_ptr<IGameServerErrorResolver> CreateDefaultErrorResolver() {
    auto list = std::make_shared<GameServerErrorResolverList>();
    list->resolvers = {
        std::make_shared<SpecificResponseCodeErrorResolver>(500, "DefaultServerError"),
        std::make_shared<SpecificResponseCodeErrorResolver>(501, "DefaultServerError"),
        std::make_shared<SpecificResponseCodeErrorResolver>(502, "ServerError502"),
        std::make_shared<SpecificResponseCodeErrorResolver>(503, "ServerError503"),
        std::make_shared<SpecificResponseCodeErrorResolver>(504, "DefaultServerError"),
        std::make_shared<NetworkErrorResolver>(),
        std::make_shared<ResponseMessageErrorResolver>(),
        std::make_shared<ReplyObjectErrorResolver>(),
    };
    return list;
}

const std::shared_ptr<IGameServerErrorResolver>& DefaultErrorResolver() {
    static const std::shared_ptr<IGameServerErrorResolver> chain = CreateDefaultErrorResolver();
    return chain;
}

// Only the number is set: without further filling the job has no URL, no middlewares and timeouts
// of 0, which means no limit.
std::shared_ptr<AdvancedServerRequestJob> CreateRawRequest() {
    auto job = std::make_shared<AdvancedServerRequestJob>();
    job->requestId = GenerateNextRequestId();
    return job;
}

std::shared_ptr<AdvancedServerRequestJob> CreateRequestJobWithMiddlewares(GameServerRequestParams params) {
    auto job = CreateRawRequest();
    job->requestParams = std::move(params);
    const ServerSettingsData settings = LoadSettings();
    job->debug = settings.logs;
    job->timeouts = settings.timeouts;
    // The list is fixed here, so a middleware registered later misses this job, while the
    // middleware objects themselves are shared between jobs.
    AppServerMiddlewareRegistry::container().GetMiddlewares(job->middlewares);
    return job;
}

}  // namespace mv8k::server::GameServerUtils
