#pragma once

#include <concepts>
#include <memory>
#include <utility>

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

    void Construct() final {
        _life = std::make_shared<char>();
        OnConstruct();
    }
    void Deconstruct() final {
        _life.reset();
        OnDeconstruct();
    }
    void MarkAsChanged() final { changed(); }

    // `callback` wrapped so that it runs only while this component stays constructed: a server reply or a
    // timer that comes after the deconstruct (which drops the component's collaborators) or after the component
    // was freed does nothing. A callback that can outlive its component goes through this, never a bare `this`.
    template <class F>
    auto Guard(F callback) const {
        return [ life = std::weak_ptr<const char>(_life), callback = std::move(callback) ](
            auto&&... args) mutable requires std::invocable<F&, decltype(args)...> {
            if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    static void Describe(engine::TypeBuilder<AppComponent>& type);

protected:
    virtual void OnConstruct() {}
    virtual void OnDeconstruct() {}

private:
    std::weak_ptr<AppNode> _node;
    std::shared_ptr<const char> _life;  // set from the construct to the deconstruct; Guard watches it
};

}  // namespace mv8k::app
