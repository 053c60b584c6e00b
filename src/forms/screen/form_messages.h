#pragma once

#include <vector>

#include "binding/delegates/message_delegate.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/screen/gui_close_root_form_button.h"

namespace mv8k::forms {

// Back runs the designer's messages, in order.
class BackFormMessage : public engine::SceneBehaviour, public IBackButtonHandler {
public:
    void Back() override { binding::MessageDelegateUtils::Invoke(_messages); }

    static void Describe(engine::TypeBuilder<BackFormMessage>& type);

private:
    std::vector<binding::MessageDelegate> _messages;
};

// Closing the form runs the designer's messages, in order.
class CloseFormMessage : public engine::SceneBehaviour, public ICloseForm {
public:
    void Close() override { binding::MessageDelegateUtils::Invoke(_messages); }

    static void Describe(engine::TypeBuilder<CloseFormMessage>& type);

private:
    std::vector<binding::MessageDelegate> _messages;
};

}  // namespace mv8k::forms
