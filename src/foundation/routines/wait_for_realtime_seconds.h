#pragma once

#include "engine/scene/routine.h"

namespace mv8k::foundation {

// A wait on the real-time clock: it ignores the game's time scale and pauses.
class WaitForRealtimeSeconds : public engine::WaitCondition {
public:
    explicit WaitForRealtimeSeconds(float seconds);
    bool keepWaiting() override;

    double endAt;  // real seconds since start-up
};

}  // namespace mv8k::foundation
