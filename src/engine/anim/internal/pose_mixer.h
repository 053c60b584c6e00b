#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animation_clip.h"

namespace mv8k::engine {

class Component;
struct Member;

namespace internal {

// Blends weighted clip samples into one pose. Where the weights of a channel add up to less than one, the
// rest is the value the channel had; above one they are normalised.
class PoseMixer {
public:
    void Add(const AnimationClip& clip, float time, float weight, Transform& root);
    // Writes the blended pose and empties the mixer.
    void Apply();
    bool empty() const { return _entries.empty(); }

private:
    struct Entry {
        CurveBinding::Channel channel;
        Transform* transform = nullptr;
        void* self = nullptr;
        const Member* member = nullptr;
        glm::vec4 sum{0};
        glm::vec4 weight{0};
    };
    Entry& Find(CurveBinding::Channel channel, Transform* transform, void* self, const Member* member);
    void ApplyTransform(Entry& entry);

    std::vector<Entry> _entries;
};

}  // namespace internal

}  // namespace mv8k::engine
