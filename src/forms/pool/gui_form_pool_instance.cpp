/*
 * Registers the marker's template id, instance id and generation on top of the component base,
 * giving the type builder their getters and no setters.
 */
#include "forms/pool/gui_form_pool_instance.h"

#include "engine/core/type_builder.h"

namespace mv8k::forms {

void GUIFormPoolInstance::Describe(engine::TypeBuilder<GUIFormPoolInstance>& type) {
    type.Base<engine::Component>()
        .Property("templateId", &GUIFormPoolInstance::templateId)
        .Property("instanceId", &GUIFormPoolInstance::instanceId)
        .Property("generation", &GUIFormPoolInstance::generation);
}

}  // namespace mv8k::forms
