#pragma once

#include <memory>

#include "app/db/db_item_reference.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

class AppPackageInfo;

// Marks a scene object as belonging to a package.
class AppPackageRoot final : public engine::SceneBehaviour {
public:
    std::shared_ptr<AppPackageInfo> packageInfo() const;

    static void Describe(engine::TypeBuilder<AppPackageRoot>& type);

private:
    DBItemReference _packageReference;
};

// Loads a package's module templates under its own object, once: when created, or before its first frame
// with initOnStart. It keeps its object across scene loads; no node is made.
class AppPackageAutoInitializer final : public engine::SceneBehaviour {
public:
    bool initOnStart = false;
    bool asyncInit = false;
    float minInitFPS = 30;
    bool initLog = false;

    static void Describe(engine::TypeBuilder<AppPackageAutoInitializer>& type);

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void Initialize(const char* moment);

    DBItemReference _packageReference;
};

}  // namespace mv8k::app
