#include "meta/notices/one_time_notices.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/popups/popup_window_job.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/core/ui_map_utils.h"

namespace mv8k::meta {

std::shared_ptr<foundation::IAsyncJob<>> OneTimeNoticeAppInit::CreateInitJob() {
    auto job = foundation::AsyncJobPool::Get<forms::PopupWindowJob>();
    job->_isWindowSeenKey = seenKey();
    job->formInfo = UIMapUtils::FormInfo(screen());
    return job;
}

void EarlyAccessAppInit::Describe(engine::TypeBuilder<EarlyAccessAppInit>& type) {
    type.Base<app::IAppInitProvider>().Field("_isWindowSeenKey", &EarlyAccessAppInit::_isWindowSeenKey);
    app::ReferenceField(type, "_earlyAccessScreen", &EarlyAccessAppInit::_earlyAccessScreen);
}

void LicenseAgreementAppInit::Describe(engine::TypeBuilder<LicenseAgreementAppInit>& type) {
    type.Base<app::IAppInitProvider>().Field("_isWindowSeenKey", &LicenseAgreementAppInit::_isWindowSeenKey);
    app::ReferenceField(type, "_licenseAgreementScreen", &LicenseAgreementAppInit::_licenseAgreementScreen);
}

}  // namespace mv8k::meta
