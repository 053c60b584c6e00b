#pragma once

#include "engine/core/event.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::foundation {

// Anything whose state a screen shows: it raises `changed` after it has changed, and views redraw on it.
// Derive from it once; interfaces that extend it derive from it, and their implementations from them.
class IChangeable {
public:
    virtual ~IChangeable() = default;

    engine::Event<> changed;

    // Calls the `changed` handlers in subscription order.
    virtual void MarkAsChanged() { changed(); }

    static void Describe(engine::TypeBuilder<IChangeable>& type);
};

}  // namespace mv8k::foundation
