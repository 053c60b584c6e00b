#pragma once

#include "app/components/base_app_component.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {

// Hands the engine's pause, resume and quit to every registered pause or quit handler, in registration order,
// over a snapshot of the registry. A handler that throws is logged and the others are still told.
class AppEventProvider : public BaseAppComponent {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void Describe(engine::TypeBuilder<AppEventProvider>& type);
};

}  // namespace mv8k::app
