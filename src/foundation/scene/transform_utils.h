#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace mv8k::foundation {

// The direct children of a transform, index 0 upward. The count is read again at every step, so the range
// follows children that come or go while it is walked.
class ChildRange {
public:
    struct End {};
    class Iterator {
    public:
        using value_type = engine::Transform*;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const engine::Transform* parent, std::size_t index) : _parent(parent), _index(index) {}
        engine::Transform* operator*() const { return &_parent->GetChild(_index); }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        void operator++(int) { ++_index; }
        bool operator==(End) const { return _index >= _parent->childCount(); }

    private:
        const engine::Transform* _parent = nullptr;
        std::size_t _index = 0;
    };

    explicit ChildRange(const engine::Transform& parent) : _parent(&parent) {}
    Iterator begin() const { return {_parent, 0}; }
    End end() const { return {}; }

private:
    const engine::Transform* _parent;
};

// The ancestors of a transform, nearest first, without the transform itself.
class ParentRange {
public:
    struct End {};
    class Iterator {
    public:
        using value_type = engine::Transform*;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(engine::Transform* node) : _node(node) {}
        engine::Transform* operator*() const { return _node; }
        Iterator& operator++() {
            _node = _node->parent();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(End) const { return _node == nullptr; }

    private:
        engine::Transform* _node = nullptr;
    };

    explicit ParentRange(const engine::Transform& transform) : _first(transform.parent()) {}
    Iterator begin() const { return Iterator(_first); }
    End end() const { return {}; }

private:
    engine::Transform* _first;
};

namespace TransformUtils {

inline ChildRange GetChildren(const engine::Transform& transform) {
    return ChildRange(transform);
}
// Clears `result`, then adds the direct children for which `predicate` holds, in child order.
void GetChildren(const engine::Transform& transform, std::vector<engine::Transform*>& result,
                 const std::function<bool(engine::Transform&)>& predicate);
inline ParentRange GetParents(const engine::Transform& transform) {
    return ParentRange(transform);
}

// Local position zero and local rotation identity.
engine::Transform& ResetPR(engine::Transform& transform);
// Moves under `parent` keeping the local values, then ResetPR.
engine::Transform& ResetPR(engine::Transform& transform, engine::Transform* parent);
// As ResetPR, and local scale one.
engine::Transform& ResetPRS(engine::Transform& transform);
engine::Transform& ResetPRS(engine::Transform& transform, engine::Transform* parent);

// Names joined by "/" from below `root` (from the top ancestor when there is none) down to the transform.
std::string GetPath(const engine::Transform& transform, const engine::Transform* root = nullptr);

// Destroys the scene object of every direct child at the end of the frame; with `detach` the children
// leave the parent at once.
void DestroyChildren(engine::Transform& transform, bool detach = true);

}  // namespace TransformUtils

}  // namespace mv8k::foundation
