/*
 * Starts the loading of a package from a scene object. The engine's creation and start callbacks
 * lead to Initialize, which resolves the stored package reference and starts a modules job with
 * this object as the root; the Describe methods name the fields that configure it.
 */
#include "app/packages/app_package_auto_initializer.h"

#include "app/db/db_reference_fields.h"
#include "app/packages/app_modules_initialization_job.h"
#include "app/packages/app_package_info.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {

std::shared_ptr<AppPackageInfo> AppPackageRoot::packageInfo() const {
    return DBItemReferenceUtils::Get<AppPackageInfo>(_packageReference);
}

void AppPackageRoot::Describe(engine::TypeBuilder<AppPackageRoot>& type) {
    type.Base<engine::SceneBehaviour>();
    ReferenceField(type, "package", &AppPackageRoot::_packageReference);
}

void AppPackageAutoInitializer::Describe(engine::TypeBuilder<AppPackageAutoInitializer>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("initOnStart", &AppPackageAutoInitializer::initOnStart)
        .Field("asyncInit", &AppPackageAutoInitializer::asyncInit)
        .Field("minInitFPS", &AppPackageAutoInitializer::minInitFPS)
        .Field("initLog", &AppPackageAutoInitializer::initLog);
    ReferenceField(type, "package", &AppPackageAutoInitializer::_packageReference);
}

void AppPackageAutoInitializer::OnCreated() {
    // OnStart tests the opposite, so just one of the two loads as long as the flag does not change
    // in between.
    if (!initOnStart) Initialize("Awake");
}

void AppPackageAutoInitializer::OnStart() {
    if (initOnStart) Initialize("Start");
}

void AppPackageAutoInitializer::Initialize(const char* moment) {
    if (initLog) engine::Log::Info(std::string("Init from ") + moment);
    sceneObject().KeepAcrossScenes();
    auto package = DBItemReferenceUtils::To<AppPackageInfo>(_packageReference);
    // Without a package nothing is loaded, yet the object already outlasts scene changes.
    if (!package) return;
    auto job = AppModulesInitializationJob::FromPackage(*package, &transform());
    // The options go in before Start, since asyncInit is read once at the beginning.
    job->asyncInit = asyncInit;
    job->minInitFPS = minInitFPS;
    job->logs = initLog;
    job->Start();
}

}  // namespace mv8k::app
