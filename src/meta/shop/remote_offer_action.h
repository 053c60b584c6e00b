#pragma once

#include <memory>

#include "meta/actions/screen_action_job_base.h"
#include "meta/shop/shop_products.h"
#include "server/actions/action_queue_interfaces.h"

namespace mv8k::meta {

// Shows a pushed offer once its picture has been fetched (or failed to be), behind the loading screen.
class RemoteOfferActionController final : public server::IActionController<RemoteOfferActionDataItem> {
public:
    class OfferActionJob : public ScreenActionJobBase<RemoteOfferActionDataItem> {
    public:
        void Cancel() override;

    protected:
        bool StartJob() override;
        void OnDispose() override;
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
        void FillArgs(forms::GUIFormArgArray& args) override;

    private:
        // Shows or hides the loading screen only when the state changes.
        void SetLoading(bool loading);

        bool _isLoading = false;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<RemoteOfferActionDataItem>& action) override;
};

}  // namespace mv8k::meta
