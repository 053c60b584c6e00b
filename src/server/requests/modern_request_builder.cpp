/*
 * Collects a command, its input and the request's options, and turns them into a job on a Create
 * call. SetCommand writes through to the input's JSON, while the setters for name, background and
 * delays write through to the job made last, if there is one. Options can thus still reach a job
 * already made, but input changes reach only the next one, because a job's body text is fixed when
 * it is made.
 */
#include "server/requests/modern_request_builder.h"

#include "server/middlewares/delay_server_middleware.h"
#include "server/requests/advanced_server_request_job.h"

namespace mv8k::server {

std::shared_ptr<ModernRequestBuilder> ModernRequestBuilder::Create() {
    auto builder = std::make_shared<ModernRequestBuilder>();
    builder->input = ServerRequestInput::Create();
    builder->UpdateInput();
    return builder;
}

ModernRequestBuilder& ModernRequestBuilder::SetCommand(std::optional<std::string> item,
                                                       std::optional<std::string> command) {
    commandItem = std::move(item);
    commandName = std::move(command);
    UpdateInput();
    return *this;
}

ModernRequestBuilder& ModernRequestBuilder::AddDefaultInput() {
    GameServerUtils::AddDefaultInput(input.json);
    return *this;
}

ModernRequestBuilder& ModernRequestBuilder::AddInputValue(std::string key, foundation::JsonValue value) {
    GameServerUtils::SetInputValue(input.json, std::move(key), std::move(value));
    return *this;
}

ModernRequestBuilder& ModernRequestBuilder::AddBatchCommand(const std::optional<std::string>& item,
                                                            const std::optional<std::string>& command,
                                                            const ServerRequestInput* commandInput) {
    GameServerUtils::AddBatchCommand(input, item, command, commandInput);
    return *this;
}

ModernRequestBuilder& ModernRequestBuilder::SetRequestName(std::string name) {
    requestName = std::move(name);
    UpdateRequest();
    return *this;
}

ModernRequestBuilder& ModernRequestBuilder::SetBackground(bool background) {
    isBackground = background;
    UpdateRequest();
    return *this;
}

ModernRequestBuilder& ModernRequestBuilder::SetDelays(float before, float after) {
    delayBefore = before;
    delayAfter = after;
    UpdateRequest();
    return *this;
}

ModernRequestBuilder& ModernRequestBuilder::ResetInput() {
    input = ServerRequestInput::Create();
    // The command outlives the reset: it is written into the new object, while the token, the
    // batch and other values are gone.
    UpdateInput();
    return *this;
}

void ModernRequestBuilder::Clear() {
    commandItem.reset();
    commandName.reset();
    // Set to null without UpdateInput, which faults on an input that has no object.
    input.json = nullptr;
    requestName.clear();
    // Only the builder lets go; a job already handed out lives on through its other holders.
    _requestJob = nullptr;
    isBackground = false;
    delayBefore = 0;
    delayAfter = 0;
}

std::shared_ptr<foundation::IAsyncJob<bool>> ModernRequestBuilder::CreateRequestJobBool() {
    return CreateRequestJob<bool>([](const GameServerResponse& response) { return response.isOk(); });
}

void ModernRequestBuilder::UpdateInput() {
    GameServerUtils::AddCommandNameToInput(input, commandItem, commandName);
}

void ModernRequestBuilder::UpdateRequest() {
    // Before the first job the fields just hold the values; MakeRequestJob calls this again to
    // apply them.
    if (!_requestJob) return;
    _requestJob->options.requestName = requestName;
    _requestJob->options.isBackgroundRequest = isBackground;
    if (delayBefore <= 0 && delayAfter <= 0) return;
    std::shared_ptr<DelayServerMiddleware> delay;
    for (const auto& middleware : _requestJob->middlewares)
        if ((delay = std::dynamic_pointer_cast<DelayServerMiddleware>(middleware))) break;
    if (!delay) {
        delay = std::make_shared<DelayServerMiddleware>();
        // At the end of the chain, its before hook runs last ahead of the POST and its after hook
        // first behind the reply.
        _requestJob->middlewares.push_back(delay);
    }
    delay->delayBefore = delayBefore;
    delay->delayAfter = delayAfter;
}

std::shared_ptr<foundation::IAsyncJob<GameServerResponse>> ModernRequestBuilder::MakeRequestJob() {
    GameServerRequestParams params = GameServerUtils::CreateModernRequestParams(input);
    // The job must be stored before UpdateRequest, which works on it. A second call replaces it,
    // so later option changes reach only the newer job.
    _requestJob = GameServerUtils::CreateRequestJobWithMiddlewares(std::move(params));
    UpdateRequest();
    return _requestJob;
}

}  // namespace mv8k::server
