#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/app_events/application_handlers.h"
#include "app/components/app_component.h"
#include "app/startup/app_init_provider.h"
#include "foundation/jobs/async_job.h"
#include "meta/core/login_records.h"
#include "server/requests/response_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::entry {

class ILoginApi;

// Opens the player's session: gathers the input, sends the login, applies a good reply and raises the login
// event. Its progress feeds the loader screen.
class LoginManager final : public app::AppComponent {
public:
    enum class State : int32_t { None = 0, Connecting = 1, ConnectionFailed = 2, ConnectionSucceed = 3 };

    struct LoginJobResult {
        bool success = false;
        std::string error;
        meta::LoginResultData data;
        float finishProgress = 0;
    };

    // One login: input, request, handling; its progress is 0, 0.2, 0.6, then the handling job's.
    class LoginJob final : public foundation::AsyncJob<LoginJobResult> {
    public:
        std::shared_ptr<ILoginApi> loginApi;

    protected:
        bool StartJob() override;
        float GetJobProgress() const override { return _progress; }
        void OnDispose() override;

    private:
        void OnInput(const meta::LoginInputData& input);
        void OnReply(server::ResponseData<meta::LoginResultData> response);
        void Finish(LoginJobResult result);

        float _progress = 0;
        std::shared_ptr<foundation::IAsyncJob<>> _step;
    };

    // "Login already executing" while one runs.
    void Login();
    float GetLoginProgress() const;

    State state() const { return _state; }
    bool isConnecting() const { return _state == State::Connecting; }
    bool isConnectionFailed() const { return _state == State::ConnectionFailed; }
    bool isConnectionSucceed() const { return _state == State::ConnectionSucceed; }
    float connectionProgress() const { return GetLoginProgress(); }
    const meta::LoginResultData& loginResult() const { return _lastLoginResult; }
    const std::string& loginError() const { return _loginError; }

    static void Describe(engine::TypeBuilder<LoginManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void HandleLoginJobResult(const LoginJobResult& result);

    std::shared_ptr<ILoginApi> _loginApi;
    State _state = State::None;
    std::shared_ptr<LoginJob> _loginJob;
    float _loginProgress = 0;
    std::string _loginError;
    bool _hasFirstConnection = false;
    meta::LoginResultData _lastLoginResult;
};

// Logs in again when the application comes back after a long pause.
class ReloginHandler final : public app::AppComponent, public app::IApplicationPauseHandler {
public:
    float sessionTimeoutLength = 600;  // seconds

    void OnApplicationPause(bool pauseStatus) override;

    static void Describe(engine::TypeBuilder<ReloginHandler>& type);

private:
    bool _hasPause = false;
    double _pauseStartedAt = 0;  // real seconds since start
};

// Start-up step: starts the login and completes at once.
class LoginAppInitializer final : public app::IAppInitProvider {
public:
    std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() override;
    static void Describe(engine::TypeBuilder<LoginAppInitializer>& type);
};

// Start-up step: holds the start-up until a login has succeeded.
class LoginWaitingAppInitializer final : public app::IAppInitProvider {
public:
    std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() override;
    static void Describe(engine::TypeBuilder<LoginWaitingAppInitializer>& type);
};

}  // namespace mv8k::entry
