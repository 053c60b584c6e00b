#pragma once

#include <memory>

#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "server/actions/action_controller.h"

namespace mv8k::meta {

// An action job that shows one screen: it opens the form with "callback", closes it on completion or cancel,
// and completes with "consume" when the screen calls back.
template <class TAction>
class ScreenActionJobBase : public server::ActionJobBase<TAction> {
public:
    // Closes the screen; the job stays incomplete.
    void Cancel() override { CloseScreen(); }

protected:
    bool StartJob() override {
        ShowScreen();
        return true;
    }
    void OnDispose() override {
        _formInfo = nullptr;
        server::ActionJobBase<TAction>::OnDispose();
    }
    void BeforeComplete() override { CloseScreen(); }

    virtual std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() = 0;
    virtual void FillArgs(forms::GUIFormArgArray&) {}
    virtual void HandleScreenCallback() { this->Complete(server::DEFAULT_CONSUME_COMMAND); }

    void ShowScreen() {
        _formInfo = GetScreenInfo();
        auto args = std::make_shared<forms::GUIFormArgArray>();
        args->Add("callback", std::function<void()>(this->Guard([this] {
                      if (!this->done()) HandleScreenCallback();
                  })));
        FillArgs(*args);
        forms::GUIFormManagerUtils::SimpleOpen(_formInfo, false, args);
    }
    void CloseScreen() {
        if (!_formInfo) return;
        auto info = std::move(_formInfo);
        _formInfo = nullptr;
        forms::GUIFormManagerUtils::SimpleClose(info, false);
    }

private:
    std::shared_ptr<forms::IGUIFormInfo> _formInfo;
};

}  // namespace mv8k::meta
