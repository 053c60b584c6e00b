/*
 * Runs the login as a chain of jobs and ties it to start-up and to the application's return from a
 * pause. LoginManager::Login starts a LoginJob, which passes from input to request to handling and
 * keeps the current stage in _step. Its outcome reaches HandleLoginJobResult, which updates the
 * state, signals the change and, on success, raises the login event. LoginWaitJob listens for that
 * event to let the start-up go on, and ReloginHandler calls Login again after a long break.
 * OnConstruct has to run before Login, as it finds the API the jobs use.
 */
#include "entry/login/login_manager.h"

#include "app/components/app_component_registry.h"
#include "app/events/game_event_handler.h"
#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "entry/login/login_api.h"
#include "entry/login/login_utils.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/core/meta_events.h"

namespace mv8k::entry {

bool LoginManager::LoginJob::StartJob() {
    SetResult({});
    _progress = 0;
    auto input =
        foundation::AsyncJobUtils::JobFromAction<meta::LoginInputData>([] { return LoginUtils::CreateLoginInput(); });
    // Stored before the start because OnInput disposes of whatever _step holds, even when the
    // input job finishes straight away.
    _step = input;
    // Handlers hold their job weakly: a job keeps its handlers, and a strong hold would keep it for ever.
    foundation::AsyncJobUtils::Start(input, Guard([this, job = std::weak_ptr(input)] {
                                         if (auto pinned = job.lock()) OnInput(pinned->result());
                                     }));
    return true;
}

void LoginManager::LoginJob::OnInput(const meta::LoginInputData& input) {
    _progress = 0.2f;
    engine::Log::Info("Login request");
    // The request is built before the input job is disposed of, since input may refer to that
    // job's own result. The handler's pinned pointer keeps the job object alive until OnInput
    // returns.
    auto request = loginApi->Login(input);
    if (_step) std::exchange(_step, nullptr)->Dispose();
    _step = request;
    foundation::AsyncJobUtils::Start(request, Guard([this, job = std::weak_ptr(request)] {
                                         if (auto pinned = job.lock()) OnReply(pinned->result());
                                     }));
}

// The response is taken by value so that it outlasts the request job, which is disposed of here
// before the response is read.
void LoginManager::LoginJob::OnReply(LoginResponse response) {
    _progress = 0.6f;
    if (_step) std::exchange(_step, nullptr)->Dispose();
    if (!response.success) {
        // The 0.6 travels with the result so that the manager can go on showing where the login
        // stopped.
        Finish({false, response.error, {}, 0.6f});
        return;
    }
    engine::Log::Info("Handle login result");
    auto handling = loginApi->HandleLoginResult(response);
    _step = handling;
    // The data is copied into the handler because response is gone once OnReply returns, while the
    // handling may still be running.
    foundation::AsyncJobUtils::Start(handling, Guard([this, job = std::weak_ptr(handling), data = response.data] {
                                         if (auto pinned = job.lock()) _progress = pinned->progress();
                                         Finish({true, {}, data, 1});
                                     }));
}

void LoginManager::LoginJob::Finish(LoginJobResult result) {
    engine::Log::Info("Login finished with result: {0}", result.success);
    OnCompleted(std::move(result));
}

// Disposing of the login also disposes of the stage in flight.
void LoginManager::LoginJob::OnDispose() {
    if (_step) std::exchange(_step, nullptr)->Dispose();
    loginApi = nullptr;
    _progress = 0;
}

void LoginManager::OnConstruct() {
    _loginApi = node()->GetComponent<ILoginApi>();
    _loginJob = nullptr;
    _hasFirstConnection = false;
}

void LoginManager::OnDeconstruct() {
    if (_loginJob) std::exchange(_loginJob, nullptr)->Dispose();
    _loginApi = nullptr;
}

void LoginManager::Login() {
    if (_state == State::Connecting) {
        engine::Log::Error("Login already executing");
        return;
    }
    // State, progress and error are reset before the job starts. If the job finishes inside Start,
    // its final state is then not overwritten, and a nested Login call is refused.
    _state = State::Connecting;
    _loginProgress = 0;
    _loginError.clear();
    if (_loginJob) _loginJob->Dispose();
    _loginJob = std::make_shared<LoginJob>();
    _loginJob->loginApi = _loginApi;
    std::weak_ptr<LoginJob> job = _loginJob;
    foundation::AsyncJobUtils::Start(_loginJob, Guard([this, job] {
                                         // Only the current job may report: a result from one that
                                         // was replaced by a later login or dropped in
                                         // OnDeconstruct is ignored.
                                         if (auto pinned = job.lock(); pinned && pinned == _loginJob)
                                             HandleLoginJobResult(pinned->result());
                                     }));
    MarkAsChanged();
}

void LoginManager::HandleLoginJobResult(const LoginJobResult& result) {
    // Read before the success branch sets the flag, as the event needs the earlier value. For a
    // failure followed by two successes, the first success reports isFirstLogin true and the
    // second false.
    const bool hadConnection = _hasFirstConnection;
    if (result.success) {
        _hasFirstConnection = true;
        _loginProgress = 1;
        _loginError.clear();
        _lastLoginResult = result.data;
        _state = State::ConnectionSucceed;
    } else {
        _loginProgress = result.finishProgress;
        _loginError = result.error;
        _state = State::ConnectionFailed;
    }
    // Listeners such as the loader see the new state before the login event is raised, and
    // handlers of that event find the manager already in ConnectionSucceed.
    MarkAsChanged();
    if (result.success) {
        meta::LoginGameEventData event;
        event.isFirstLogin = !hadConnection;
        event.loginResult = result.data;
        app::GameEventsRegistry::Invoke(std::move(event));
    }
}

// While connecting, the value is read live from the job. After a failure it stays at the stored
// finish progress, 0.6 for a rejected request, until the next Login.
float LoginManager::GetLoginProgress() const {
    switch (_state) {
        case State::None: return 0;
        case State::ConnectionSucceed: return 1;
        case State::ConnectionFailed: return _loginProgress;
        case State::Connecting: return _loginJob ? _loginJob->progress() : 0;
    }
    return 0;
}

void LoginManager::Describe(engine::TypeBuilder<LoginManager>& type) {
    type.Base<app::AppComponent>()
        .Property("isConnecting", &LoginManager::isConnecting)
        .Property("isConnectionFailed", &LoginManager::isConnectionFailed)
        .Property("isConnectionSucceed", &LoginManager::isConnectionSucceed)
        .Property("connectionProgress", &LoginManager::connectionProgress)
        .Property("loginError", &LoginManager::loginError)
        .Method("Login", &LoginManager::Login);
}

// Measures the break on the real-time clock. With a limit of 600, a pause at 100 and a return at
// 650 gives 550 and does nothing, while a return at 700 gives 600 and logs in.
void ReloginHandler::OnApplicationPause(bool pauseStatus) {
    const double now = engine::Clock::Current().realtimeSinceStartup();
    if (pauseStatus) {
        _hasPause = true;
        _pauseStartedAt = now;
        return;
    }
    // A resume with no recorded pause has no start time to measure from.
    if (!_hasPause) return;
    const double elapsed = now - _pauseStartedAt;
    _hasPause = false;
    if (elapsed < sessionTimeoutLength) return;
    engine::Log::Info("Session break timeout: {0}/{1}s", elapsed, sessionTimeoutLength);
    if (auto manager = node()->GetComponent<LoginManager>()) manager->Login();
}

void ReloginHandler::Describe(engine::TypeBuilder<ReloginHandler>& type) {
    type.Base<app::AppComponent>().Field("sessionTimeoutLength", &ReloginHandler::sessionTimeoutLength);
}

namespace {

// Completes on the first successful login after its start.
class LoginWaitJob final : public foundation::AsyncJob<>, public app::IGameEventHandler<meta::LoginGameEventData> {
public:
    void HandleEvent(const meta::LoginGameEventData&) override {
        if (done()) return;
        // Unsubscribed before completing, so that further logins no longer reach a finished job.
        _login.End();
        OnCompleted();
    }

protected:
    bool StartJob() override {
        _login = app::GameEventsRegistry::Subscribe<meta::LoginGameEventData>(*this);
        return true;
    }
    void OnDispose() override { _login.End(); }

private:
    engine::Subscription _login;
};

}  // namespace

// The manager is looked up when the job runs, not when it is created; if there is none, the step
// completes without a login.
std::shared_ptr<foundation::IAsyncJob<>> LoginAppInitializer::CreateInitJob() {
    return foundation::AsyncJobUtils::JobFromAction([] {
        if (auto manager = app::AppComponentRegistry::Get<LoginManager>()) manager->Login();
    });
}

void LoginAppInitializer::Describe(engine::TypeBuilder<LoginAppInitializer>& type) {
    type.Base<app::IAppInitProvider>();
}

// Waits for the event of a successful login, so a failed attempt leaves the start-up on hold and a
// later successful retry, such as Restart on the loader screen, releases it.
std::shared_ptr<foundation::IAsyncJob<>> LoginWaitingAppInitializer::CreateInitJob() {
    return foundation::AsyncJobPool::Get<LoginWaitJob>();
}

void LoginWaitingAppInitializer::Describe(engine::TypeBuilder<LoginWaitingAppInitializer>& type) {
    type.Base<app::IAppInitProvider>();
}

}  // namespace mv8k::entry
