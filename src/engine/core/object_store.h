#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine_object.h"
#include "engine/core/handle.h"
#include "engine/core/process_wide.h"

namespace mv8k::engine {

// Owns every engine object. Destruction is asked for and happens at the end of the frame (or at once), but
// memory is freed only in Collect, which the frame loop calls when no game code is on the stack.
class ObjectStore : public ProcessWide<ObjectStore> {
public:
    // Destroys every object and forgets all state: for a new boot of the game in the same process.
    static void Reset();

    template <class T, class... Args>
    T& New(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& object = *owned;
        Adopt(std::unique_ptr<EngineObject>(std::move(owned)));
        return object;
    }

    // Destruction at the end of this frame. A second request is ignored.
    void Destroy(EngineObject& object);
    // Destruction after `seconds` of scaled time; the frame loop asks ProcessTimed for due ones.
    void DestroyAfter(EngineObject& object, double dueTime);
    // Destruction now; memory is still freed later.
    void DestroyImmediate(EngineObject& object);

    // Destroys what is due at `now` (scaled seconds) and what was asked for this frame. End of frame.
    void ProcessDestroys(double now);
    // Frees the memory of destroyed objects.
    void Collect();

    EngineObject& Adopt(std::unique_ptr<EngineObject> object);
    std::size_t liveCount() const { return _objects.size(); }

private:
    void Finish(EngineObject& object);

    std::vector<std::unique_ptr<EngineObject>> _objects;
    std::vector<std::unique_ptr<EngineObject>> _dead;
    std::vector<Handle<EngineObject>> _pending;
    std::vector<std::pair<double, Handle<EngineObject>>> _timed;
    int32_t _nextId = 1;
};

}  // namespace mv8k::engine
