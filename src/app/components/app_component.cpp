/*
 * Describes AppComponent to reflection, with IChangeable as its one declared base.
 */
#include "app/components/app_component.h"

#include "engine/core/type_builder.h"

namespace mv8k::app {

void AppComponent::Describe(engine::TypeBuilder<AppComponent>& type) {
    type.Base<foundation::IChangeable>();
}

}  // namespace mv8k::app
