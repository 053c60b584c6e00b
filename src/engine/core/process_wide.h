#pragma once

#include <memory>

namespace mv8k::engine {

// State of which the process has one: made on first use and gone with Reset, so that tests can boot the game
// many times in one process. A class derives from ProcessWide<itself>; one that must tear down in a certain
// way hides Reset with its own and empties Slot() itself.
template <class T>
class ProcessWide {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static void Reset() { Slot().reset(); }

protected:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace mv8k::engine
