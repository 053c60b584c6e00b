#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "forms/model/gui_view.h"
#include "forms/screen/gui_back_component.h"

namespace mv8k::engine {
class Text;
}

namespace mv8k::forms {

// The view of a common screen: shows the "text" argument (a text key is localised) and answers through the callbacks it
// was opened with. An answer closes the form first, so the callback may open the same form again; after one answer the
// screen ignores further taps until it is shown again, so a second tap on a closing screen does nothing.
// A toast closes itself after `_autoCloseSeconds` of real time.
class CommonScreenView : public GUIView, public IGUIViewParamsHandler, public IBackButtonHandler {
public:
    void OnParams(const std::shared_ptr<GUIFormArgArray>& args) override;

    // Bound to the screen's buttons: "callback", "resolveCallback", "ignoreCallback", none.
    void Confirm() { Answer("callback"); }
    void Resolve() { Answer("resolveCallback"); }
    void Ignore() { Answer("ignoreCallback"); }
    void Dismiss() { Answer({}); }
    // The back key gives the answer named by `_backKey` (none: only closes; "-": is swallowed).
    void Back() override;

    bool answered() const { return _answered; }
    const std::shared_ptr<GUIFormArgArray>& args() const { return _args; }

    static void Describe(engine::TypeBuilder<CommonScreenView>& type);

protected:
    void OnShow() override;
    void OnUpdate() override;

private:
    void Answer(const std::string& key);
    void ShowText();

    engine::Handle<engine::Text> _text;
    std::string _backKey;
    float _autoCloseSeconds = 0;  // real seconds after each show; 0 never
    std::shared_ptr<GUIFormArgArray> _args;
    bool _answered = false;
    float _shownFor = 0;
};

}  // namespace mv8k::forms
