#include "forms/screens/ui_button_async_call.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"

namespace mv8k::forms {

void UIButtonAsyncCall::StartCallWithCallback(std::function<void()> callback) {
    if (!_message.isInitialized()) _message.Initialize();
    const engine::Value result = _message.Invoke();
    if (result.isNull()) {
        if (callback) callback();
        return;
    }
    auto job = result.AsShared<foundation::IAsyncJob<>>();
    if (!job) {
        engine::Log::Error(engine::LogContext{this}, "{0} returned no job", _message.GetMemberName());
        return;
    }
    // The handler holds the job until it completes (the method's caller may be its only owner), then lets go
    // of it, so that the job does not keep itself alive through its own handler.
    auto held = std::make_shared<std::shared_ptr<foundation::IAsyncJob<>>>(job);
    foundation::AsyncJobUtils::Start(job, [held, callback = std::move(callback)] {
        const auto release = std::move(*held);
        if (callback) callback();
    });
}

void UIButtonAsyncCall::Describe(engine::TypeBuilder<UIButtonAsyncCall>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_message", &UIButtonAsyncCall::_message)
        .Method("StartCall", &UIButtonAsyncCall::StartCall);
}

}  // namespace mv8k::forms
