#pragma once

#include <memory>

#include "app/startup/app_init_provider.h"
#include "foundation/jobs/async_job.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// The start-up step that resets the static database, so that it loads afresh on its next use.
class DBInitProvider final : public IAppInitProvider {
public:
    class DBInitJob final : public foundation::AsyncJob<> {
    protected:
        bool StartJob() override;
    };

    std::shared_ptr<foundation::IAsyncJob<>> CreateInitJob() override;

    static void Describe(engine::TypeBuilder<DBInitProvider>& type);
};

}  // namespace mv8k::app
