/*
 * Takes the simulators' time from the engine clock's UTC time, read anew on each call.
 */
#include "engine/core/time/clock.h"
#include "server/simulator/simulator_request_builder.h"

namespace mv8k::server {

engine::DateTime SimulatorUtils::simulatorTime() {
    return engine::Clock::Current().utcNow();
}

}  // namespace mv8k::server
