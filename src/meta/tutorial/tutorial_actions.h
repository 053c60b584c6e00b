#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "meta/actions/screen_action_job_base.h"
#include "server/actions/action_controller.h"

namespace mv8k::forms {
class UIElementRoot;
}

namespace mv8k::meta {

// "TutorialClickAction": one marked control that the player must press, everything else blocked.
class TutorialUIClickActionDataItem : public server::ActionDataItemBase {
public:
    std::vector<std::string> markers;
    bool skipClick = false;    // the tap only moves the tutorial on; the control's own action does not run
    bool scrollFocus = false;  // scroll the control into the middle of its scroll view first; no key sets it
};

// "TutorialMessageAction": a text in the tutorial's message screen.
class TutorialMessageActionDataItem : public server::ActionDataItemBase {
public:
    std::string text;
};

class TutorialUIClickActionDataItemSerializer final
    : public server::ActionDataItemBaseSerializer<TutorialUIClickActionDataItem> {
public:
    void Deserialize(TutorialUIClickActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

class TutorialMessageActionDataItemSerializer final
    : public server::ActionDataItemBaseSerializer<TutorialMessageActionDataItem> {
public:
    void Deserialize(TutorialMessageActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

// Puts the tutorial overlay on the first control that carries all of the step's markers and completes once the
// player has pressed it and what the press started has finished. A step whose control is on no screen is
// consumed at once with a warning, so that the tutorial never stalls.
class TutorialUIClickActionController final : public server::IActionController<TutorialUIClickActionDataItem> {
public:
    class TutorialUIClickJob : public server::ActionJobBase<TutorialUIClickActionDataItem> {
    public:
        // Takes the overlay down; the step stays in the queue for its next run.
        void Cancel() override;

    protected:
        bool StartJob() override;
        void OnDispose() override;

    private:
        void OnClick();

        engine::Handle<forms::UIElementRoot> _element;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<TutorialUIClickActionDataItem>& action) override;
};

// Shows the step's text in the tutorial's message screen until the player goes on.
class TutorialMessageActionController final : public server::IActionController<TutorialMessageActionDataItem> {
public:
    class TutorialMessageJob : public ScreenActionJobBase<TutorialMessageActionDataItem> {
    protected:
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
        void FillArgs(forms::GUIFormArgArray& args) override;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<TutorialMessageActionDataItem>& action) override;
};

}  // namespace mv8k::meta
