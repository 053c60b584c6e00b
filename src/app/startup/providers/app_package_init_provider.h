#pragma once

#include <memory>

#include "app/db/db_item_reference.h"
#include "app/startup/app_init_provider.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// The start-up step that loads a module package under a root kept across scene loads; the package's node
// is constructed when the step's job completes.
class AppPackageInitProvider final : public IAppInitProvider {
public:
    std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() override;

    static void Describe(engine::TypeBuilder<AppPackageInitProvider>& type);

private:
    DBItemReference _packageReference;
    bool _asyncInit = true;
    bool _logs = false;
};

}  // namespace mv8k::app
