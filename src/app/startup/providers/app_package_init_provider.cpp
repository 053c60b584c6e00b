/*
 * Makes the job of the start-up step that loads a module package. The package reference is
 * resolved, a root object that outlives scene changes is created, and the package's initialization
 * job is made under it with this step's two settings. An unresolved reference still yields a job,
 * one that completes while it is being started.
 */
#include "app/startup/providers/app_package_init_provider.h"

#include "app/db/db_reference_fields.h"
#include "app/packages/app_module_initialization.h"
#include "app/packages/app_package_info.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {
namespace {

// Ends at once: what a step runs when it has nothing to load, so that the start-up goes on.
class EmptyInitJob final : public foundation::AsyncJob<> {
protected:
    bool StartJob() override {
        OnCompleted();
        return true;
    }
};

}  // namespace

std::shared_ptr<foundation::IAsyncJob<>> AppPackageInitProvider::CreateInitJob() {
    auto package = DBItemReferenceUtils::To<AppPackageInfo>(_packageReference);
    if (!package) {
        engine::Log::Error("No package \"{0}\" to initialize", _packageReference.itemName);
        // A job rather than null, so the caller can start and poll it like a real one; the failure
        // shows only in the log.
        return std::make_shared<EmptyInitJob>();
    }
    // A package named Core gets a root called Core@Modules.
    auto& root = engine::SceneObject::Create(engine::text::Format("{0}@Modules", package->name()));
    root.KeepAcrossScenes();
    auto job = AppModuleInitialization::CreatePackageInitializationJob(*package, root.transform());
    job->asyncInit = _asyncInit;
    job->logs = _logs;
    return job;
}

void AppPackageInitProvider::Describe(engine::TypeBuilder<AppPackageInitProvider>& type) {
    type.Base<IAppInitProvider>()
        .Field("asyncInit", &AppPackageInitProvider::_asyncInit)
        .Field("logs", &AppPackageInitProvider::_logs);
    ReferenceField(type, "package", &AppPackageInitProvider::_packageReference);
}

}  // namespace mv8k::app
