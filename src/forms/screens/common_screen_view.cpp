/*
 * Fills a common screen from its arguments and turns a button, the back key or a timeout into a
 * single answer. All of these end in `Answer`, which closes the form and then calls the callback
 * stored under the given key, if there is one.
 */
#include "forms/screens/common_screen_view.h"

#include "app/db/db_text_utils.h"
#include "engine/core/type_builder.h"
#include "engine/scene/time.h"
#include "engine/ui/text/text.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_arg_array.h"

namespace mv8k::forms {

void CommonScreenView::OnParams(const std::shared_ptr<GUIFormArgArray>& args) {
    _args = args;
    ShowText();
}

void CommonScreenView::OnShow() {
    _answered = false;
    _shownFor = 0;
    ShowText();
}

// Called from both `OnParams` and `OnShow`, so either may come first; without arguments or a text
// value the label keeps what it had.
void CommonScreenView::ShowText() {
    engine::Text* text = _text.TryGet();
    if (!text || !_args) return;
    const engine::Value value = _args->Get("text");
    if (value.kind() == engine::Value::Kind::Text) text->SetText(app::DBTextUtils::Localize(value.AsText()));
}

void CommonScreenView::OnUpdate() {
    if (_autoCloseSeconds <= 0 || !showed() || _answered) return;
    // With a limit of 2 and frames of 0.5 seconds, the fourth counted frame dismisses the screen.
    _shownFor += engine::Time::unscaledDeltaTime();
    if (_shownFor >= _autoCloseSeconds) Dismiss();
}

void CommonScreenView::Back() {
    if (_backKey == "-") return;
    Answer(_backKey);
}

void CommonScreenView::Answer(const std::string& key) {
    if (_answered || !showed()) return;
    _answered = true;
    // Read before closing, so that new arguments arriving through a reopened form cannot replace
    // the callback of this answer.
    const engine::Value callback = _args && !key.empty() ? _args->Get(key) : engine::Value();
    if (auto* form = dynamic_cast<GUIForm*>(parent())) form->Close();
    if (callback.kind() == engine::Value::Kind::Callback) callback.Call();
}

void CommonScreenView::Describe(engine::TypeBuilder<CommonScreenView>& type) {
    type.Base<GUIView>()
        .Base<IGUIViewParamsHandler>()
        .Base<IBackButtonHandler>()
        .Field("_text", &CommonScreenView::_text)
        .Field("_backKey", &CommonScreenView::_backKey)
        .Field("_autoCloseSeconds", &CommonScreenView::_autoCloseSeconds)
        .Method("Confirm", &CommonScreenView::Confirm)
        .Method("Resolve", &CommonScreenView::Resolve)
        .Method("Ignore", &CommonScreenView::Ignore)
        .Method("Dismiss", &CommonScreenView::Dismiss);
}

}  // namespace mv8k::forms
