#pragma once

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {

// Registers the controller of action items whose class was not registered.
class ActionQueueBaseSetup : public app::AppComponent {
protected:
    void OnConstruct() override;
};

// Installs the action-queue engine: the controller list, then its base set-up.
class ActionQueueFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<ActionQueueFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::server
