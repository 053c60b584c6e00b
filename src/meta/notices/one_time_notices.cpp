/*
 * Shows a notice during start-up until it has been accepted once, and remembers that in the
 * preferences. A provider takes a job from the pool and gives it the key and the form; the job
 * then completes at once or opens the form and waits. The concrete providers differ in the fields
 * that supply screen and key.
 */
#include "meta/notices/one_time_notices.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "engine/os/preferences.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/core/ui_map_utils.h"

namespace mv8k::meta {

bool PopupWindowJob::StartJob() {
    if (engine::Preferences::Instance().GetInt(isWindowSeenKey) > 0) {
        OnCompleted();
        return true;
    }
    auto args = std::make_shared<forms::GUIFormArgArray>();
    // The method returns with the job still open; it completes when the form invokes this
    // callback.
    args->Add("callback", std::function<void()>(Guard([this] { Accept(); })));
    forms::GUIFormManagerUtils::SimpleOpen(formInfo, false, args);
    return true;
}

void PopupWindowJob::Accept() {
    if (done()) return;
    // Stored before completing, because OnDispose clears the key.
    engine::Preferences::Instance().SetInt(isWindowSeenKey, 1);
    OnCompleted();
}

void PopupWindowJob::OnDispose() {
    isWindowSeenKey.clear();
    formInfo = nullptr;
}

std::shared_ptr<foundation::IAsyncJob<>> OneTimeNoticeAppInit::CreateInitJob() {
    auto job = foundation::AsyncJobPool::Get<PopupWindowJob>();
    // Providers with the same key count as one notice: accepting either silences both.
    job->isWindowSeenKey = seenKey();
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
