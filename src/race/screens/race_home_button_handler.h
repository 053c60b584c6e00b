#pragma once

#include "app/components/app_component.h"
#include "forms/screens/go_home_button.h"

namespace mv8k::race {

// While a race is loaded the home button only closes popups.
class RaceHomeButtonHandler : public app::AppComponent, public forms::IHomeButtonHandler {
public:
    bool GoHome() override;

    static void Describe(engine::TypeBuilder<RaceHomeButtonHandler>& type);
};

}  // namespace mv8k::race
