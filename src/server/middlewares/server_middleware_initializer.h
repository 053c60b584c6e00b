#pragma once

#include <cstdint>
#include <vector>

#include "app/components/app_component.h"

namespace mv8k::server {

// Registers one middleware per enabled provider record, in chain order, and unregisters them at teardown.
class ServerMiddlewareInitializer : public app::AppComponent {
public:
    static void Describe(engine::TypeBuilder<ServerMiddlewareInitializer>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::vector<int32_t> _middlewares;
};

}  // namespace mv8k::server
