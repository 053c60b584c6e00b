/*
 * Opens a notice and waits for its callback, or completes at once when the preferences already
 * hold a positive value under the seen key. The callback travels in the form's arguments and leads
 * to AcceptPopupWindow, which stores the flag before it completes the job.
 */
#include "forms/popups/popup_window_job.h"

#include "engine/os/preferences.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"

namespace mv8k::forms {

bool PopupWindowJob::isPopupWindowSeen() const {
    const auto& preferences = engine::Preferences::Instance();
    // A stored -1 counts as unseen, just like a missing key.
    return preferences.HasKey(_isWindowSeenKey) && preferences.GetInt(_isWindowSeenKey) > 0;
}

void PopupWindowJob::SetPopupWindowSeen(bool seen) {
    engine::Preferences::Instance().SetInt(_isWindowSeenKey, seen ? 1 : -1);
}

void PopupWindowJob::AcceptPopupWindow() {
    if (!started() || done() || isDisposed()) return;
    SetPopupWindowSeen(true);
    OnCompleted();
}

bool PopupWindowJob::StartJob() {
    if (isPopupWindowSeen()) {
        OnCompleted();
        return true;
    }
    auto args = std::make_shared<GUIFormArgArray>();
    // Bound to this run of the job: a late tap cannot accept the notice of the pool's next owner.
    args->Add("callback", std::function<void()>(Guard([this] { AcceptPopupWindow(); })));
    GUIFormManagerUtils::SimpleOpen(formInfo, false, std::move(args));
    // The job has started but is not complete; it ends when the callback runs.
    return true;
}

void PopupWindowJob::OnDispose() {
    formInfo = nullptr;
}

}  // namespace mv8k::forms
