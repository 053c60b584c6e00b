/*
 * Registers the message, its options and their titles as fields; an option's action callback is
 * not part of the description.
 */
#include "forms/popups/action_message_data.h"

#include "engine/core/type_builder.h"

namespace mv8k::forms {

void ActionMessageOptionData::Describe(engine::TypeBuilder<ActionMessageOptionData>& type) {
    type.Field("title", &ActionMessageOptionData::title);
}

void ActionMessageData::Describe(engine::TypeBuilder<ActionMessageData>& type) {
    type.Field("message", &ActionMessageData::message).Field("options", &ActionMessageData::options);
}

}  // namespace mv8k::forms
