#pragma once

namespace mv8k::app {

// Updated once a frame by the loop manager it is registered with.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

}  // namespace mv8k::app
