#pragma once

#include <functional>
#include <memory>

#include "app/components/app_component_registry.h"
#include "engine/core/value.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "meta/prices/price_managers.h"
#include "meta/prices/price_utils.h"
#include "modes/road/race_utils.h"
#include "server/actions/action_controller.h"

namespace mv8k::modes {

// A race's victory screen, opened over the race's finish banner: claim, or pay for the bonus and claim with it.
// TManager applies the paid bonus to the action (`ApplyFinishBonus(actionId, callback)`). While the bonus is paid
// and applied, further claims are ignored: nothing is paid or completed twice.
template <class TAction, class TManager>
class RaceFinishRewardJob : public server::ActionJobBase<TAction> {
public:
    void Cancel() override { CloseScreen(); }
    // The screen's "callback" and "claimBonus".
    void Claim() {
        if (this->done() || _bonusPending) return;
        this->Complete(server::DEFAULT_CONSUME_COMMAND);
    }
    void ClaimBonus() {
        if (this->done() || _bonusPending) return;
        auto spend = app::AppComponentRegistry::Get<meta::PriceSpendManager>();
        if (!spend) return;
        _bonusPending = true;
        meta::PriceUtils::Purchase(*spend, this->actionData->bonusPrice, server::TransactionContext{BonusSource()},
                                   this->Guard([this](bool paid) { OnBonusPaid(paid); }));
    }

protected:
    // The screen's "item", made afresh for each showing.
    virtual engine::Value FinishData() = 0;
    virtual std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() = 0;
    // Where the bonus's payment comes from, for the transaction.
    virtual const char* BonusSource() const = 0;

    bool StartJob() override {
        RaceUtils::CloseRaceFinishScreen();
        auto args = std::make_shared<forms::GUIFormArgArray>();
        args->Add("item", FinishData());
        args->Add("callback", std::function<void()>(this->Guard([this] { Claim(); })));
        args->Add("claimBonus", std::function<void()>(this->Guard([this] { ClaimBonus(); })));
        _formInfo = GetScreenInfo();
        forms::GUIFormManagerUtils::SimpleOpen(_formInfo, false, args);
        return true;
    }
    void BeforeComplete() override { CloseScreen(); }
    void OnDispose() override {
        _formInfo = nullptr;
        _bonusPending = false;
        server::ActionJobBase<TAction>::OnDispose();
    }

private:
    void OnBonusPaid(bool paid) {
        auto manager = paid ? app::AppComponentRegistry::Get<TManager>() : nullptr;
        if (!manager) {
            _bonusPending = false;
            return;
        }
        manager->ApplyFinishBonus(this->actionData->id(),
                                  this->Guard([this](bool applied) { OnBonusApplied(applied); }));
    }
    void OnBonusApplied(bool applied) {
        _bonusPending = false;
        if (applied && !this->done()) this->Complete(server::DEFAULT_CONSUME_COMMAND);
    }
    void CloseScreen() {
        if (!_formInfo) return;
        auto info = std::move(_formInfo);
        _formInfo = nullptr;
        forms::GUIFormManagerUtils::SimpleClose(info, false);
    }

    std::shared_ptr<forms::IGUIFormInfo> _formInfo;
    bool _bonusPending = false;
};

}  // namespace mv8k::modes
