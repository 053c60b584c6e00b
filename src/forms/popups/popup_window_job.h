#pragma once

#include <memory>
#include <string>

#include "foundation/jobs/async_job.h"

namespace mv8k::forms {

class IGUIFormInfo;

// Shows a notice until the player accepts it once; the acceptance is kept in the preferences under the
// seen key (1 seen, -1 reset, absent never shown). Done at once when already seen.
class PopupWindowJob : public foundation::AsyncJob<> {
public:
    std::shared_ptr<IGUIFormInfo> formInfo;
    std::string _isWindowSeenKey;

    bool isPopupWindowSeen() const;
    void SetPopupWindowSeen(bool seen);
    // Stores the acceptance and completes the job, once per run: a second tap on the closing notice, or one
    // that comes after the job went back to its pool, does nothing.
    void AcceptPopupWindow();

protected:
    bool StartJob() override;
    void OnDispose() override;
};

}  // namespace mv8k::forms
