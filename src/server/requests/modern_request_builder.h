/*
 * Offers chained setters for a game-flow request and typed factories that end the chain. A factory
 * has MakeRequestJob build the request job, wraps it in a converter to the wanted result type, and
 * wraps that in a queue job when a manager is registered. Callers start the outer job they are
 * given; requestJob() returns the innermost one.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/components/app_component_registry.h"
#include "foundation/jobs/async_job.h"
#include "foundation/json/json_value.h"
#include "server/requests/game_server_utils.h"
#include "server/requests/response_data.h"
#include "server/requests/server_request_input.h"
#include "server/requests/server_request_queue_manager.h"
#include "server/transport/game_server_response.h"

namespace mv8k::server {

class AdvancedServerRequestJob;

// Assembles one game-flow request and makes its job: frozen parameters, the request job with the registered
// middlewares, a typed result and, when a queue manager is registered, the queue job around it.
class ModernRequestBuilder {
public:
    static std::shared_ptr<ModernRequestBuilder> Create();

    ModernRequestBuilder& SetCommand(std::optional<std::string> item, std::optional<std::string> command);
    ModernRequestBuilder& AddDefaultInput();
    ModernRequestBuilder& AddInputValue(std::string key, foundation::JsonValue value);
    ModernRequestBuilder& AddBatchCommand(const std::optional<std::string>& item,
                                          const std::optional<std::string>& command,
                                          const ServerRequestInput* commandInput = nullptr);
    // The action gets each element and the builder and adds the commands itself, none or several
    // per element; an empty list leaves "batch" untouched.
    template <class TList, class F>
    ModernRequestBuilder& AddBatchCommandList(const TList& list, F action) {
        for (const auto& element : list) action(element, *this);
        return *this;
    }
    ModernRequestBuilder& SetRequestName(std::string name);
    ModernRequestBuilder& SetBackground(bool background);
    ModernRequestBuilder& SetDelays(float before, float after);
    ModernRequestBuilder& ResetInput();
    // Leaves no input object: ResetInput must come before any input is set.
    void Clear();

    std::shared_ptr<foundation::IAsyncJob<bool>> CreateRequestJobBool();
    // The converter also gets replies with an error and must check for them. If it throws a
    // std::exception, the result is a default T, such as false for bool.
    template <class T>
    std::shared_ptr<foundation::IAsyncJob<T>> CreateRequestJob(std::function<T(const GameServerResponse&)> convert);
    // Here the converter sees only replies without an error; others give success false and the
    // error text. If it throws a std::exception, success is false and the error text is empty.
    template <class T>
    std::shared_ptr<foundation::IAsyncJob<ResponseData<T>>> CreateRequestJobWithDataResponse(
        std::function<T(const ServerRequestOutput&)> convert);

    // A direct write to these fields skips the setters: it takes effect with the next setter or
    // factory call that applies the field.
    std::optional<std::string> commandItem;
    std::optional<std::string> commandName;
    ServerRequestInput input;
    std::string requestName;
    bool isBackground = false;
    float delayBefore = 0;  // seconds
    float delayAfter = 0;   // seconds
    // Null before the first factory call and after Clear.
    const std::shared_ptr<AdvancedServerRequestJob>& requestJob() const { return _requestJob; }

private:
    void UpdateInput();
    void UpdateRequest();
    // Returns the interface type, so the templates below need no full definition of the request
    // job.
    std::shared_ptr<foundation::IAsyncJob<GameServerResponse>> MakeRequestJob();
    template <class T>
    static std::shared_ptr<foundation::IAsyncJob<T>> CreateQueueJob(std::shared_ptr<foundation::IAsyncJob<T>> job);

    std::shared_ptr<AdvancedServerRequestJob> _requestJob;
};

template <class T>
std::shared_ptr<foundation::IAsyncJob<T>> ModernRequestBuilder::CreateQueueJob(
    std::shared_ptr<foundation::IAsyncJob<T>> job) {
    // Looked up for each job, so a manager registered later handles the jobs made from then on.
    if (auto queue = app::AppComponentRegistry::Get<ServerRequestQueueManager>())
        return queue->CreateQueueJob(std::move(job));
    return job;
}

template <class T>
std::shared_ptr<foundation::IAsyncJob<T>> ModernRequestBuilder::CreateRequestJob(
    std::function<T(const GameServerResponse&)> convert) {
    // Conversion sits inside the queue job, so the queue holds the typed job, and starting that
    // one starts the request.
    return CreateQueueJob(GameServerUtils::ConvertResult<T>(MakeRequestJob(), std::move(convert)));
}

template <class T>
std::shared_ptr<foundation::IAsyncJob<ResponseData<T>>> ModernRequestBuilder::CreateRequestJobWithDataResponse(
    std::function<T(const ServerRequestOutput&)> convert) {
    return CreateQueueJob(GameServerUtils::ConvertResultToDataResponse<T>(MakeRequestJob(), std::move(convert)));
}

}  // namespace mv8k::server
