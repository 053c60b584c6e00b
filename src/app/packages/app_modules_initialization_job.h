#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/packages/app_package_info.h"
#include "engine/core/handle.h"
#include "engine/scene/transform.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::app {

class AppNode;

// Loads one module under a root.
class IAppModuleInitializer {
public:
    virtual ~IAppModuleInitializer() = default;
    virtual void Initialize(const AppModuleInfo& module, engine::Transform& root) = 0;
};

// The default initializer: clones the template of the module's supported implementation, or of the module.
class AppModuleTemplateInitializer final : public IAppModuleInitializer {
public:
    void Initialize(const AppModuleInfo& module, engine::Transform& root) override;
    static engine::SceneObject* InitializeTemplate(const AppModuleInfo& module, engine::Transform& root);
};

// Loads a package's modules in order, at once or spread over frames within a time budget per frame.
class AppModulesInitializationJob final : public foundation::AsyncJob<> {
public:
    static constexpr float DEFAULT_MIN_INIT_FPS = 30.0f;

    std::shared_ptr<IAppModuleInitializer> moduleInitializer = DefaultInitializer();
    AppModules modules;
    bool logs = false;
    float minInitFPS = DEFAULT_MIN_INIT_FPS;  // the budget per frame is 1 / max(1, minInitFPS) seconds
    bool asyncInit = false;

    // A pooled job for the package's active modules, not started. Without a root one is made at the start.
    static std::shared_ptr<AppModulesInitializationJob> FromPackage(const AppPackageInfo& package,
                                                                    engine::Transform* root);

    engine::Transform* root() const { return _root.TryGet(); }
    void SetRoot(engine::Transform* root) { SetJobValue(_root, engine::Handle<engine::Transform>(root)); }
    // Times the loading waited for a later frame.
    int32_t pauses() const { return _pauses; }

protected:
    bool StartJob() override;
    float GetJobProgress() const override { return _progress; }
    void OnDispose() override;

private:
    static std::shared_ptr<IAppModuleInitializer> DefaultInitializer();
    void LoadFrom(std::size_t index);
    void Finish();

    std::string _rootDefaultName;
    engine::Handle<engine::Transform> _root;
    float _progress = 0;
    bool _async = false;
    double _startTime = 0;
    int64_t _startFrame = 0;
    int32_t _pauses = 0;
    uint64_t _timer = 0;
};

}  // namespace mv8k::app
