#pragma once

#include "engine/scene/scene_behaviour.h"

namespace mv8k::forms {

// A component that knows how to go home in the current scene; true when it handled the request.
class IHomeButtonHandler {
public:
    virtual ~IHomeButtonHandler() = default;
    virtual bool GoHome() = 0;
};

// Behind a "home" button: asks the registered home handlers in registration order until one handles it.
class GoHomeButton : public engine::SceneBehaviour {
public:
    void GoToHomeScreen() { HandleWithApp(); }
    static bool HandleWithApp();

    static void Describe(engine::TypeBuilder<GoHomeButton>& type);
};

}  // namespace mv8k::forms
