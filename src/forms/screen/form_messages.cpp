/*
 * Registers both message components with the type system: their scene base, the interface that
 * exposes `Back` or `Close`, and the `_messages` list that call invokes.
 */
#include "forms/screen/form_messages.h"

#include "engine/core/type_builder.h"

namespace mv8k::forms {

void BackFormMessage::Describe(engine::TypeBuilder<BackFormMessage>& type) {
    type.Base<engine::SceneBehaviour>().Base<IBackButtonHandler>().Field("_messages", &BackFormMessage::_messages);
}

void CloseFormMessage::Describe(engine::TypeBuilder<CloseFormMessage>& type) {
    type.Base<engine::SceneBehaviour>().Base<ICloseForm>().Field("_messages", &CloseFormMessage::_messages);
}

}  // namespace mv8k::forms
