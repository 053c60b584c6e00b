#pragma once

#include <string>

#include "app/features/asset_feature.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::entry {

// Starts the analytics service, takes the server's two kinds of analytics entries and adds the handlers that
// turn the game's events into the service's.
class DiveFeature : public app::AssetFeature {
public:
    std::string _appToken;  // settings of the service; none by default
    std::string _hashKey;
    std::string _serverUrl;
    bool _logs = false;  // each reported call in the log too
    engine::Handle<engine::SceneObject> _diveInstance;

    static void Describe(engine::TypeBuilder<DiveFeature>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;
};

}  // namespace mv8k::entry
