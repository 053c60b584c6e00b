/*
 * Keeps one process-wide middleware container, built at first use; after Reset the next
 * container() call builds a fresh one.
 */
#include "server/simulator/app_simulator_middleware_registry.h"

#include <memory>

namespace mv8k::server::AppSimulatorMiddlewareRegistry {

namespace {
std::unique_ptr<ServerMiddlewareContainer<ISimulatorMiddleware>>& Slot() {
    static std::unique_ptr<ServerMiddlewareContainer<ISimulatorMiddleware>> slot;
    return slot;
}
}  // namespace

ServerMiddlewareContainer<ISimulatorMiddleware>& container() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ServerMiddlewareContainer<ISimulatorMiddleware>>();
    return *slot;
}

// References obtained from container() dangle after this, so fetch it again.
void Reset() {
    Slot().reset();
}

}  // namespace mv8k::server::AppSimulatorMiddlewareRegistry
