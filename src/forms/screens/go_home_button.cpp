/*
 * Offers the home request to the registered handlers and stops at the first that accepts.
 * `GoToHomeScreen` drops the result, so a request that nobody takes passes silently.
 */
#include "forms/screens/go_home_button.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"

namespace mv8k::forms {

bool GoHomeButton::HandleWithApp() {
    const auto handlers = app::AppComponentRegistry::GetAll<IHomeButtonHandler>();
    for (const auto& handler : handlers)
        if (handler && handler->GoHome()) return true;
    return false;
}

void GoHomeButton::Describe(engine::TypeBuilder<GoHomeButton>& type) {
    type.Base<engine::SceneBehaviour>().Method("GoToHomeScreen", &GoHomeButton::GoToHomeScreen);
}

}  // namespace mv8k::forms
