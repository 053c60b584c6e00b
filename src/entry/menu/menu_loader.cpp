/*
 * Loads the menu as a chain of jobs and supplies the pieces around it. MenuLoaderFeature resolves
 * the scene reference and adds the server API, the loader and the helper. The loader hands out a
 * MenuLoadJob, in which the end of each step starts the next: scene, screen, extension, server
 * request. The action queue is paused for the whole chain, and the job remembers that pause so
 * that it is lifted on completion as well as on early disposal.
 */
#include "entry/menu/menu_loader.h"

#include <typeinfo>

#include "app/components/app_component_registry.h"
#include "app/db/db_reference_fields.h"
#include "app/db/db_utils.h"
#include "app/features/app_node.h"
#include "app/scenes/scene_info.h"
#include "app/scenes/scene_loader_utils.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/references/gui_view_form_reference.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "foundation/jobs/queue_async_job.h"
#include "meta/actions/action_queue_manager.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::entry {
namespace {

void SetQueuePause(bool paused) {
    // Without an action queue manager there is nothing to pause, and the menu load goes on.
    if (auto queue = app::AppComponentRegistry::Get<meta::ActionQueueManager>()) queue->SetQueuePauseStatus(paused);
}

}  // namespace

std::shared_ptr<foundation::IAsyncJob<bool>> ServerMenuLoaderApi::SendMenuOpenEvent(const std::string& source) {
    auto builder = server::ModernRequestBuilder::Create();
    builder->SetCommand(std::string(MENU_SERVER_ITEM), std::string("open"))
        .SetRequestName("MenuOpen")
        .AddDefaultInput()
        .AddInputValue("source", source);
    return builder->CreateRequestJobBool();
}

void ServerMenuLoaderApi::Describe(engine::TypeBuilder<ServerMenuLoaderApi>& type) {
    type.Base<app::AppComponent>();
}

bool MenuLoaderAppComponent::MenuLoadJob::StartJob() {
    SetQueuePause(true);
    // Records that this job holds the pause. A job disposed before it was started leaves the flag
    // false and does not touch the queue.
    _queuePaused = true;
    auto load = app::SceneLoaderUtils::CreateSceneLoadingJob(menuSceneInfo.get(), false);
    // Each step's job joins the collection before it is started, so OnDispose can dispose of
    // whichever one is still running.
    _jobCollection.Add(load);
    // A scene that fails to load does not stop the rest.
    foundation::AsyncJobUtils::Start(load, Guard([this] { OnSceneLoaded(); }));
    return true;
}

void MenuLoaderAppComponent::MenuLoadJob::OnSceneLoaded() {
    if (menuSceneInfo) {
        // The screen is looked up by the name "MenuScreen" in relation to the scene's own entry.
        // If the entry or its form is missing, no screen is opened and the chain carries on.
        auto screen = app::DBUtils::Load<forms::GUIFormReferenceInfo>(menuSceneInfo.get(), "MenuScreen");
        if (auto info = screen ? screen->formInfo() : nullptr) forms::GUIFormManagerUtils::SimpleOpen(info);
    }
    // The extension is optional. Its Init is called only now, after the scene step has ended and
    // the screen has been asked to open.
    if (!extension) {
        SendMenuOpen();
        return;
    }
    auto job = extension->Init();
    _jobCollection.Add(job);
    foundation::AsyncJobUtils::Start(job, Guard([this] { SendMenuOpen(); }));
}

void MenuLoaderAppComponent::MenuLoadJob::SendMenuOpen() {
    // Without an API there is nobody to tell, so the load ends here and still counts as completed.
    if (!loaderApi) {
        Finish();
        return;
    }
    auto job = loaderApi->SendMenuOpenEvent(source);
    _jobCollection.Add(job);
    foundation::AsyncJobUtils::Start(job, Guard([this] { Finish(); }));
}

void MenuLoaderAppComponent::MenuLoadJob::Finish() {
    // The exchange reads and clears the flag in one step, so Finish and OnDispose together lift
    // the pause once. It is lifted before OnCompleted, so whoever reacts to the completion finds
    // the queue running.
    if (std::exchange(_queuePaused, false)) SetQueuePause(false);
    OnCompleted();
}

void MenuLoaderAppComponent::MenuLoadJob::OnDispose() {
    // The running steps are disposed of first, while the fields they were started with are still
    // set. The fields are then cleared because the job came from AsyncJobPool and must not carry
    // an old scene, source or extension into another load.
    _jobCollection.Dispose();
    // A load given up early must not leave the queue paused for good.
    if (std::exchange(_queuePaused, false)) SetQueuePause(false);
    menuSceneInfo = nullptr;
    loaderApi = nullptr;
    source.clear();
    extension = nullptr;
}

void MenuLoaderAppComponent::OnConstruct() {
    // The API is looked up on the component's own node, not in the global registry. When none is
    // found, the job skips the menu-open request.
    _loaderApi = node()->GetComponent<IMenuLoaderApi>();
}

std::shared_ptr<foundation::IAsyncJob<>> MenuLoaderAppComponent::CrateSceneLoadingJob(
    const std::string& source, std::shared_ptr<meta::IMenuLoaderExtension> extension) {
    // The inputs are copied into the job, so a later change to this component does not reach a
    // load already handed out. The caller gets the job unstarted.
    auto job = foundation::AsyncJobPool::Get<MenuLoadJob>();
    job->menuSceneInfo = menuSceneInfo;
    job->loaderApi = _loaderApi;
    job->source = source;
    job->extension = std::move(extension);
    return job;
}

void MenuLoaderAppComponent::Describe(engine::TypeBuilder<MenuLoaderAppComponent>& type) {
    type.Base<app::AppComponent>();
}

bool MenuHelper::IsMenuSceneActive() const {
    // Scenes are compared by name. Without a scene entry the answer is false.
    return menuSceneInfo && engine::SceneManager::Instance().activeScene().name() == menuSceneInfo->name();
}

void MenuHelper::Describe(engine::TypeBuilder<MenuHelper>& type) {
    type.Base<app::AppComponent>();
}

std::shared_ptr<foundation::IAsyncJob<>> QueueMenuLoaderExtension::Init() {
    auto queue = foundation::AsyncJobPool::Get<foundation::QueueAsyncJob>();
    // Pointers in the list must not be null. An empty list gives a queue without jobs.
    for (const auto& extension : extensions) {
        // typeid applied to a reference to a polymorphic object names the actual extension class,
        // not the interface.
        const auto& self = *extension;
        queue->AddJob(extension->Init(), 1, typeid(self).name());
    }
    return queue;
}

std::shared_ptr<foundation::IAsyncJob<>> MenuLoadingAppInitProvider::CreateInitJob() {
    auto loader = app::AppComponentRegistry::Get<MenuLoaderAppComponent>();
    // Start-up cannot go on without the menu, so a missing loader is reported here and not passed
    // over like the optional parts.
    engine::Check(loader != nullptr, "No MenuLoaderAppComponent for the menu load");
    // "app" is what the server receives as the source. With a null extension the job goes from the
    // scene and screen straight to the request.
    return loader->CrateSceneLoadingJob("app", nullptr);
}

void MenuLoadingAppInitProvider::Describe(engine::TypeBuilder<MenuLoadingAppInitProvider>& type) {
    type.Base<app::IAppInitProvider>();
}

void MenuLoaderFeature::OnConstruct() {
    auto scene = app::DBItemReferenceUtils::Get<app::SceneInfo>(&_menuSceneReference);
    // The API is added ahead of the loader, whose OnConstruct looks for it on the node. The loader
    // and the helper also get their scene before they are added.
    AddComponent(std::make_shared<ServerMenuLoaderApi>());
    auto loader = std::make_shared<MenuLoaderAppComponent>();
    loader->menuSceneInfo = scene;
    AddComponent(loader);
    auto helper = std::make_shared<MenuHelper>();
    helper->menuSceneInfo = scene;
    AddComponent(helper);
}

void MenuLoaderFeature::Describe(engine::TypeBuilder<MenuLoaderFeature>& type) {
    type.Base<app::AssetFeature>();
    app::ReferenceField(type, "_menuSceneReference", &MenuLoaderFeature::_menuSceneReference);
}

}  // namespace mv8k::entry
