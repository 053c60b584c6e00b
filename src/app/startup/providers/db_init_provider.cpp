/*
 * Supplies a start-up job that clears the static database list and completes within its own start,
 * so nothing is left to wait for.
 */
#include "app/startup/providers/db_init_provider.h"

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

bool DBInitProvider::DBInitJob::StartJob() {
    DBList::Clear();
    OnCompleted();
    return true;
}

std::shared_ptr<foundation::IAsyncJob<>> DBInitProvider::CreateInitJob() {
    return std::make_shared<DBInitJob>();
}

void DBInitProvider::Describe(engine::TypeBuilder<DBInitProvider>& type) {
    type.Base<IAppInitProvider>();
}

}  // namespace mv8k::app
