#pragma once

#include <memory>

#include "app/db/db_item_reference.h"
#include "app/startup/app_init_provider.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// The start-up step that loads a scene in place of the open ones.
class SceneLoadingAppInitProvider final : public IAppInitProvider {
public:
    std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() override;

    static void Describe(engine::TypeBuilder<SceneLoadingAppInitProvider>& type);

private:
    DBItemReference _sceneReference;
};

}  // namespace mv8k::app
