/*
 * Runs the action that shows a remote offer. Start takes a job from the pool and gives it the
 * action; StartJob then raises the loading screen and fetches the offer's picture, and the
 * callback swaps the loading screen for the offer.
 */
#include "meta/shop/remote_offer_action.h"

#include "app/db/db_list.h"
#include "forms/screens/ui_helper_utils.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/shop/shop_records.h"
#include "meta/shop/shop_utils.h"

namespace mv8k::meta {

bool RemoteOfferActionController::OfferActionJob::StartJob() {
    SetLoading(true);
    const std::string url = actionData && actionData->descriptionData ? actionData->descriptionData->imageUrl : "";
    // A job reused or disposed meanwhile does not pass the guard.
    ShopUtils::PreloadOfferImage(url, Guard([this](bool) {
                                     // Hidden before the offer's screen opens. The result of the
                                     // fetch is ignored, so a failed picture does not hold the
                                     // offer back.
                                     SetLoading(false);
                                     ShowScreen();
                                 }));
    return true;
}

void RemoteOfferActionController::OfferActionJob::Cancel() {
    // Does nothing if the job is not loading, so cancelling it then does not hide a loading screen
    // raised elsewhere.
    SetLoading(false);
    ScreenActionJobBase::Cancel();
}

void RemoteOfferActionController::OfferActionJob::OnDispose() {
    // The job returns to a pool: were the flag still true at its next use, SetLoading(true) would
    // return at once and show nothing.
    _isLoading = false;
    ScreenActionJobBase::OnDispose();
}

std::shared_ptr<forms::IGUIFormInfo> RemoteOfferActionController::OfferActionJob::GetScreenInfo() {
    return UIMapUtils::Screen(&ShopUIMap::_remoteOfferScreenReference);
}

void RemoteOfferActionController::OfferActionJob::FillArgs(forms::GUIFormArgArray& args) {
    args.Add("item", engine::Value(actionData ? actionData->descriptionData : nullptr));
}

void RemoteOfferActionController::OfferActionJob::SetLoading(bool loading) {
    if (loading == _isLoading) return;
    _isLoading = loading;
    if (loading)
        forms::UIHelperUtils::ShowLoadingScreen();
    else
        forms::UIHelperUtils::HideLoadingScreen();
}

std::shared_ptr<server::ActionJob> RemoteOfferActionController::Start(
    const std::shared_ptr<RemoteOfferActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<OfferActionJob>();
    job->actionData = action;
    return job;
}

}  // namespace mv8k::meta
