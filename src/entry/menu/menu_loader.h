#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"
#include "app/jobs/async_job_collection.h"
#include "app/startup/app_init_provider.h"
#include "foundation/jobs/async_job.h"
#include "meta/core/menu_loader_interfaces.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}
namespace mv8k::app {
class SceneInfo;
}

namespace mv8k::entry {

class IMenuLoaderApi {
public:
    virtual ~IMenuLoaderApi() = default;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> SendMenuOpenEvent(const std::string& source) = 0;
};

// Tells the server that the menu was opened, and from where.
class ServerMenuLoaderApi final : public app::AppComponent, public IMenuLoaderApi {
public:
    static constexpr const char* MENU_SERVER_ITEM = "Menu";

    std::shared_ptr<foundation::IAsyncJob<bool>> SendMenuOpenEvent(const std::string& source) override;
    static void Describe(engine::TypeBuilder<ServerMenuLoaderApi>& type);
};

// Brings the player into the menu: the action queue paused, the menu scene, its main screen, the mode's
// extension, the menu-open request, the queue resumed.
class MenuLoaderAppComponent final : public app::AppComponent, public meta::IMenuLoader {
public:
    class MenuLoadJob final : public foundation::AsyncJob<> {
    public:
        std::shared_ptr<app::SceneInfo> menuSceneInfo;
        std::shared_ptr<IMenuLoaderApi> loaderApi;
        std::string source;
        std::shared_ptr<meta::IMenuLoaderExtension> extension;

    protected:
        bool StartJob() override;
        void OnDispose() override;

    private:
        void OnSceneLoaded();
        void SendMenuOpen();
        void Finish();

        app::AsyncJobCollection _jobCollection;
        bool _queuePaused = false;
    };

    std::shared_ptr<app::SceneInfo> menuSceneInfo;

    std::shared_ptr<foundation::IAsyncJob<>> CrateSceneLoadingJob(
        const std::string& source, std::shared_ptr<meta::IMenuLoaderExtension> extension) override;

    static void Describe(engine::TypeBuilder<MenuLoaderAppComponent>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _loaderApi = nullptr; }

private:
    std::shared_ptr<IMenuLoaderApi> _loaderApi;
};

class MenuHelper final : public app::AppComponent, public meta::IMenuHelper {
public:
    std::shared_ptr<app::SceneInfo> menuSceneInfo;

    bool IsMenuSceneActive() const override;
    static void Describe(engine::TypeBuilder<MenuHelper>& type);
};

// Runs several extensions one after another; every Init is called before the first job runs.
class QueueMenuLoaderExtension final : public meta::IMenuLoaderExtension {
public:
    std::vector<std::shared_ptr<meta::IMenuLoaderExtension>> extensions;

    std::shared_ptr<foundation::IAsyncJob<>> Init() override;
};

// Start-up step: the menu load from the application's start.
class MenuLoadingAppInitProvider final : public app::IAppInitProvider {
public:
    std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() override;
    static void Describe(engine::TypeBuilder<MenuLoadingAppInitProvider>& type);
};

class MenuLoaderFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<MenuLoaderFeature>& type);

    app::DBItemReference _menuSceneReference;

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
