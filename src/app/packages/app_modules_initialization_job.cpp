/*
 * Loads a package's modules one after another under one root, through an exchangeable initializer.
 * FromPackage fills a pooled job, StartJob notes the mode and the start time, and LoadFrom works
 * through the list; in async mode it leaves the rest to a timer once its time slice is used up.
 * Finish then completes the job. OnDispose puts the settings back to their defaults for the next
 * use from the pool.
 */
#include "app/packages/app_modules_initialization_job.h"

#include <algorithm>

#include "app/db/db_utils.h"
#include "app/packages/app_platforms.h"
#include "engine/assets/scene_content.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/timer_queue.h"
#include "foundation/jobs/async_job_pool.h"

namespace mv8k::app {

namespace Log = engine::Log;
using engine::Time;

namespace {

constexpr double pauseSeconds = 0.001;

std::string ModuleNames(const AppModules& modules) {
    std::string names;
    for (std::size_t i = 0; i < modules.size(); ++i) names += (i > 0 ? "\n" : "") + modules[i]->name();
    return names;
}

}  // namespace

void AppModuleTemplateInitializer::Initialize(const AppModuleInfo& module, engine::Transform& root) {
    InitializeTemplate(module, root);
}

engine::SceneObject* AppModuleTemplateInitializer::InitializeTemplate(const AppModuleInfo& module,
                                                                      engine::Transform& root) {
    auto self = DBList::GetItem(module.name());
    // Falls back to the given module when the lookup by name yields no source.
    std::shared_ptr<IDBItem> source = ImplementationUtils::GetSupportedImplementationOrSelf(self);
    const std::string path = DBUtils::TemplatePath(source ? source.get() : &module);
    if (path.empty()) return nullptr;
    engine::SceneObject* copy = engine::SceneContent::Instantiate(path, &root);
    if (copy) copy->SetName(module.name());
    return copy;
}

std::shared_ptr<IAppModuleInitializer> AppModulesInitializationJob::DefaultInitializer() {
    // One instance serves the jobs that keep the default; it has no state of its own, so they can
    // share it.
    static const auto initializer = std::make_shared<AppModuleTemplateInitializer>();
    return initializer;
}

std::shared_ptr<AppModulesInitializationJob> AppModulesInitializationJob::FromPackage(const AppPackageInfo& package,
                                                                                      engine::Transform* root) {
    auto job = foundation::AsyncJobPool::Get<AppModulesInitializationJob>();
    job->_root = engine::Handle<engine::Transform>(root);
    job->_rootDefaultName = engine::text::Format("{0}_Modules", package.name());
    AppPackageUtils::GetPackageModules(&package, false, job->modules);
    return job;
}

bool AppModulesInitializationJob::StartJob() {
    // A root that was set but has been destroyed since counts as missing too, and a new one is
    // made.
    if (!_root.TryGet())
        _root = engine::Handle<engine::Transform>(&engine::SceneObject::Create(_rootDefaultName).transform());
    // Copied once, so changing asyncInit during the loading does not affect this run.
    _async = asyncInit;
    _progress = 0;
    if (logs)
        Log::Info("Initialization ({0}) of app modules ({1}):\n{2}", _async ? "async" : "sync",
                  static_cast<int64_t>(modules.size()), ModuleNames(modules));
    _startTime = Time::realtimeSinceStartup();
    _startFrame = Time::frameCount();
    _pauses = 0;
    LoadFrom(0);
    return true;
}

void AppModulesInitializationJob::LoadFrom(std::size_t index) {
    // At 30 the slice is 1/30 s, about 33 ms. Values below 1 count as 1, which caps the slice at
    // one second and rules out a division by zero.
    const double budget = 1.0 / std::max(1.0f, minInitFPS);
    const double sliceStart = Time::realtimeSinceStartup();
    for (std::size_t i = index; i < modules.size(); ++i) {
        // Checked only between modules and not before the first of a slice, so each slice loads at
        // least one module, even one that overruns the budget.
        if (_async && i > index && Time::realtimeSinceStartup() - sliceStart > budget) {
            ++_pauses;
            // Module i is not loaded yet; the later call begins with it and with a fresh slice.
            _timer = engine::TimerQueue::Instance().Delay(pauseSeconds, Guard([this, i] { LoadFrom(i); }));
            return;
        }
        const double moduleStart = Time::realtimeSinceStartup();
        // Fetched anew for each module, because the root can be destroyed during a pause or by a
        // module. The fault is then logged for each module left, and the job still finishes.
        engine::Transform* root = _root.TryGet();
        try {
            if (!root) engine::ThrowFault("The root of the app modules was destroyed");
            moduleInitializer->Initialize(*modules[i], *root);
        } catch (const std::exception& fault) {
            // One failing module must not leave the package, or the start-up waiting on it, unfinished.
            Log::Fault(engine::text::Format("the initialization of module {0}", modules[i]->name()), fault);
        }
        if (logs)
            Log::Info("{0} init time: {1:0.00} ms", modules[i]->name(),
                      (Time::realtimeSinceStartup() - moduleStart) * 1000.0);
        // Failed modules count as well: with 4 modules the progress is 0.25 after the first.
        _progress = static_cast<float>(i + 1) / static_cast<float>(modules.size());
    }
    // With no modules, or without pauses, this is reached while StartJob is still running.
    Finish();
}

void AppModulesInitializationJob::Finish() {
    _progress = 1;
    if (logs)
        Log::Info("AppModules init time {0:0.00} sec with {1}({2}) frames", Time::realtimeSinceStartup() - _startTime,
                  _pauses, Time::frameCount() - _startFrame);
    OnCompleted();
}

void AppModulesInitializationJob::OnDispose() {
    // A continuation still waiting must not go on with a job whose modules and root are cleared
    // below.
    if (_timer) engine::TimerQueue::Instance().Cancel(_timer);
    _timer = 0;
    _rootDefaultName.clear();
    _root.Reset();
    _progress = 0;
    logs = false;
    minInitFPS = DEFAULT_MIN_INIT_FPS;
    asyncInit = false;
    moduleInitializer = DefaultInitializer();
    modules.clear();
    _pauses = 0;
}

}  // namespace mv8k::app
