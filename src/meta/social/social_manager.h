#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "app/startup/app_init_provider.h"
#include "binding/core/data_source.h"
#include "forms/binding/item_model_subscriber.h"
#include "foundation/change/changeable.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// An outside sign-in platform that the game can be linked to, found by its code. Its implementations are
// components, whose `changed` tells the screens that its state changed.
class ISocialPlatformManager {
public:
    virtual ~ISocialPlatformManager() = default;
    virtual std::string GetPlatformCode() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Login(bool silent, std::function<void(bool success)> callback) = 0;
    virtual void Logout(std::function<void(bool success)> callback) = 0;
    virtual std::string GetUserId() const = 0;
    virtual bool IsInitialized() const = 0;

    static void Describe(engine::TypeBuilder<ISocialPlatformManager>& type);
};

// The sign-in platforms in the order their features added them.
class SocialManager : public app::AppComponent {
public:
    std::vector<std::shared_ptr<ISocialPlatformManager>> platforms;

    void AddPlatformManager(std::shared_ptr<ISocialPlatformManager> manager);
    // The first whose code equals `code` ignoring letter case; none without one.
    std::shared_ptr<ISocialPlatformManager> GetPlatform(const std::string& code) const;

    static void Describe(engine::TypeBuilder<SocialManager>& type);
};

class SocialManagerFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<SocialManagerFeature>& type);

protected:
    void OnConstruct() override;
};

// Start-up step: holds the start-up until every platform has initialised, each at most `maxWaitSeconds` of
// real time; one that has not by then counts as initialised and not signed in, and the log says so.
class SocialManagerAppInit final : public app::IAppInitProvider {
public:
    class SocialInitJob final : public foundation::AsyncJob<> {
    public:
        float maxWaitSeconds = 10;

    protected:
        bool StartJob() override;
        void OnDispose() override;

    private:
        void Poll();

        std::vector<std::shared_ptr<ISocialPlatformManager>> _platforms;
        std::size_t _next = 0;
        double _waitStartedAt = 0;
        uint64_t _timer = 0;
    };

    float _maxWaitSeconds = 10;  // s of real time for each platform

    std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() override;
    static void Describe(engine::TypeBuilder<SocialManagerAppInit>& type);
};

namespace SocialPlatformUtils {
// Signs in, behind the loading screen, unless signed in already; the callback is told the result.
void LoginRequest(const std::shared_ptr<ISocialPlatformManager>& platform, std::function<void(bool)> callback = {});
// The mirror image for signing out.
void LogoutRequest(const std::shared_ptr<ISocialPlatformManager>& platform, std::function<void(bool)> callback = {});
// Polls `condition` every millisecond (at most once a frame) until it holds, then calls `done(true)`; after
// `maxSeconds` of real time it calls `done(false)` instead. At once, inside this call, when it holds already.
void PollUntil(std::function<bool()> condition, double maxSeconds, std::function<void(bool held)> done);
}  // namespace SocialPlatformUtils

// Finds the platform of its code for the screen's receivers, when its object starts and when the code is set.
class DataSourceSocialPlatformFromCode : public binding::DataSource {
public:
    const std::string& platformCode() const { return _platformCode; }
    void SetPlatformCode(std::string code);
    engine::Value platform() const { return engine::Value(_platform); }
    bool sourceEnabled() const override { return _platform != nullptr; }

    static void Describe(engine::TypeBuilder<DataSourceSocialPlatformFromCode>& type);

    std::string _platformCode;

protected:
    void OnStart() override;

private:
    void Find();

    std::shared_ptr<ISocialPlatformManager> _platform;
};

// A platform for the settings' sign-in buttons.
class SocialPlatformManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<ISocialPlatformManager> platformManager() const { return GetItem<ISocialPlatformManager>(); }
    bool isLoggedIn() const;
    void Login();
    void Logout();

    static void Describe(engine::TypeBuilder<SocialPlatformManagerModel>& type);
};

}  // namespace mv8k::meta
