#pragma once

#include <memory>

#include "app/components/app_object.h"
#include "app/components/constructable.h"
#include "foundation/change/changeable.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {

class AppNode;

class IAppComponent : public IConstructable {
public:
    virtual std::shared_ptr<AppNode> node() const = 0;
    virtual void SetNode(std::weak_ptr<AppNode> node) = 0;
};

// Base of every service and manager: a plain object that its feature creates, registers, constructs and, at
// teardown, deconstructs. Subclasses override OnConstruct (find collaborators, subscribe, register) and
// OnDeconstruct (undo exactly that).
class AppComponent : public AppObject, public IAppComponent, public foundation::IChangeable {
public:
    // The package node that owns the component; set just before Construct. Empty once the node is gone.
    std::shared_ptr<AppNode> node() const final { return _node.lock(); }
    void SetNode(std::weak_ptr<AppNode> node) final { _node = std::move(node); }

    void Construct() final { OnConstruct(); }
    void Deconstruct() final { OnDeconstruct(); }
    void MarkAsChanged() final { changed(); }

    static void Describe(engine::TypeBuilder<AppComponent>& type);

protected:
    virtual void OnConstruct() {}
    virtual void OnDeconstruct() {}

private:
    std::weak_ptr<AppNode> _node;
};

}  // namespace mv8k::app
