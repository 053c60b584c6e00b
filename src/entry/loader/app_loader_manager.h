#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "forms/binding/item_model_subscriber.h"
#include "foundation/change/changeable.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}
namespace mv8k::app {
class AppStartupInitiator;
}
namespace mv8k::forms {
class IGUIFormInfo;
}

namespace mv8k::entry {

class LoginManager;

// What the loader screen shows.
class ILoaderProgressProvider : public foundation::IChangeable {
public:
    virtual float GetProgress() const = 0;  // 0 to 1
    virtual bool IsDone() const = 0;
    virtual bool IsFailed() const = 0;
    virtual std::string GetError() const = 0;
    virtual void Restart() = 0;

    static void Describe(engine::TypeBuilder<ILoaderProgressProvider>& type);
};

// Shows the loader screen while the application starts and logs in; marks it initialised, once per run, when
// half the login's progress plus half the start-up's reaches 1.
class AppLoaderManager final : public app::AppComponent {
public:
    // The login and the start-up, half each.
    class AppLoaderProgressProvider final : public ILoaderProgressProvider {
    public:
        engine::Handle<app::AppStartupInitiator> startupInitiator;
        std::shared_ptr<LoginManager> loginManager;

        float GetProgress() const override;
        bool IsDone() const override;
        bool IsFailed() const override;
        std::string GetError() const override;
        void Restart() override;
    };

    std::shared_ptr<forms::IGUIFormInfo> screenInfo;

    bool isAppInited() const { return _isAppInited; }
    void OpenScreen();
    void CloseScreen();
    void OnLoaderStateChanged();

    static void Describe(engine::TypeBuilder<AppLoaderManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<AppLoaderProgressProvider> _progressProvider;
    engine::Handle<app::AppStartupInitiator> _startupInitiator;
    std::shared_ptr<LoginManager> _loginManager;
    bool _isAppInited = false;
    bool _isScreenOpened = false;
    engine::Subscriptions _subscriptions;
};

class AppLoaderFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<AppLoaderFeature>& type);

    app::DBItemReference _loaderScreenRefernce;

protected:
    void OnConstruct() override;
};

// The loader screen's view model over its "progress" argument.
class LoaderProgressProviderModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<ILoaderProgressProvider> progressProvider() const { return GetItem<ILoaderProgressProvider>(); }
    float progress() const;
    // Rounded down, so that 0.999 shows "99%".
    std::string progressFormatted() const;
    bool isFailed() const;
    std::string error() const;
    void Restart();

    static void Describe(engine::TypeBuilder<LoaderProgressProviderModel>& type);
};

}  // namespace mv8k::entry
