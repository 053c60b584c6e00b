#pragma once

#include <memory>

#include "app/components/constructable.h"

namespace mv8k::app {

class AppNode;

// The unit a module contributes to its package: it adds its components while it is constructed.
class IAppFeature : public IConstructable {
public:
    virtual std::shared_ptr<AppNode> node() const = 0;
    virtual void SetNode(std::weak_ptr<AppNode> node) = 0;
};

}  // namespace mv8k::app
