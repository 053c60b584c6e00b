#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/physics/physics_types.h"

namespace mv8k::engine {
class Collider;
}

namespace mv8k::engine::internal {

// A pair of colliders, the lower instance id first.
using PairKey = std::pair<int32_t, int32_t>;

// A contact point as the pair's first collider sees it (see ContactPoint); the colliders are the pair's.
struct PairPoint {
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float separation = 0;
};

struct PairState {
    Handle<Collider> a, b;
    bool trigger = false;
    bool velocityKnown = false;
    glm::vec3 relativeVelocity{0};  // a's minus b's
    glm::vec3 impulseOnA{0};
    std::vector<PairPoint> points;  // as a sees them
};

// The pairs of a step in the order of their keys. Clearing keeps every entry's storage, so that a steady
// step allocates nothing.
class PairTable {
public:
    using Entry = std::pair<PairKey, PairState>;

    PairState* Find(PairKey key) {
        auto found = LowerBound(key);
        return found != used().end() && found->first == key ? &found->second : nullptr;
    }
    // The pair, added in its place as a fresh state when it is new.
    PairState& operator[](PairKey key) {
        auto found = LowerBound(key);
        if (found != used().end() && found->first == key) return found->second;
        const auto at = found - used().begin();
        if (_count == _entries.size()) _entries.emplace_back();
        Entry& fresh = _entries[_count++];
        fresh.first = key;
        fresh.second.a.Reset();
        fresh.second.b.Reset();
        fresh.second.trigger = fresh.second.velocityKnown = false;
        fresh.second.relativeVelocity = fresh.second.impulseOnA = glm::vec3(0);
        fresh.second.points.clear();
        std::rotate(_entries.begin() + at, _entries.begin() + static_cast<std::ptrdiff_t>(_count) - 1,
                    _entries.begin() + static_cast<std::ptrdiff_t>(_count));
        return _entries[static_cast<std::size_t>(at)].second;
    }
    void Clear() {
        // The handles go, so that the table holds on to no destroyed object; the storage stays.
        for (Entry& entry : used()) {
            entry.second.a.Reset();
            entry.second.b.Reset();
            entry.second.points.clear();
        }
        _count = 0;
    }
    std::span<Entry> used() { return {_entries.data(), _count}; }
    std::span<const Entry> used() const { return {_entries.data(), _count}; }
    bool empty() const { return _count == 0; }

private:
    std::span<Entry>::iterator LowerBound(PairKey key) {
        return std::lower_bound(used().begin(), used().end(), key,
                                [](const Entry& entry, const PairKey& k) { return entry.first < k; });
    }

    std::vector<Entry> _entries;
    std::size_t _count = 0;
};

}  // namespace mv8k::engine::internal
