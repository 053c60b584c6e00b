#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace mv8k::forms {

// Handlers of layer or pool events. Handlers are not owned: whoever adds one removes it before it goes.
// An invocation walks by index while below the current count: a handler added during the walk is called in
// it; one that removes itself makes the walk pass over the handler right behind it.
template <class THandler>
class EventHandlerContainer {
public:
    void Add(THandler* handler) {
        if (handler) _handlers.push_back(handler);
    }
    void Remove(THandler* handler) {
        auto found = std::find(_handlers.begin(), _handlers.end(), handler);
        if (found != _handlers.end()) _handlers.erase(found);
    }
    std::size_t count() const { return _handlers.size(); }

    // Calls `action` on every handler that implements T.
    template <class T, class F>
    void Invoke(F&& action) {
        for (std::size_t i = 0; i < _handlers.size(); ++i)
            if (auto* handler = dynamic_cast<T*>(_handlers[i])) action(*handler);
    }

private:
    std::vector<THandler*> _handlers;
};

}  // namespace mv8k::forms
