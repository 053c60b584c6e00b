#pragma once

#include <cstdint>

namespace mv8k::engine {

// Grows with every change that can alter which components take part and where they belong, apart from moves
// (which each transform's version tells): an object's activity in the hierarchy, a behaviour's enabled state, a
// component added or taken away. Whoever keeps what it worked out from the tree compares it.
class SceneChanges {
public:
    static uint64_t structure() { return _structure; }
    static void StructureChanged() { ++_structure; }
    // Grows whenever a transform gets another parent or another place among its siblings: the order of a walk
    // down the tree, which the interface's drawing order and hit test follow.
    static uint64_t hierarchy() { return _hierarchy; }
    static void HierarchyChanged() { ++_hierarchy; }

private:
    static inline uint64_t _structure = 0;
    static inline uint64_t _hierarchy = 0;
};

}  // namespace mv8k::engine
