#pragma once

namespace mv8k::app {

// Ends what an object holds. Pooled objects go back to their pool.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace mv8k::app
