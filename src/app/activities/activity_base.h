#pragma once

#include "app/components/constructable.h"
#include "foundation/change/changeable.h"

namespace mv8k::app {

// A short-lived, observable unit of user-facing work that a manager owns: constructed when it starts,
// deconstructed when it is removed or its manager goes.
class ActivityBase : public IConstructable, public foundation::IChangeable {
public:
    void Construct() final { OnConstruct(); }
    void Deconstruct() final { OnDeconstruct(); }

protected:
    virtual void OnConstruct() {}
    virtual void OnDeconstruct() {}
};

}  // namespace mv8k::app
