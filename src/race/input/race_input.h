#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace mv8k::race {

struct KeyInput {
    int32_t code = 0;
    float value = 0;
    bool hasInput = false;
};

// The key values of one input source; an entry exists only for a key set since the last clear. A handful of
// keys, set and cleared every frame: a flat list that keeps its memory when cleared.
class RaceInputContainer {
public:
    void Clear() { _keys.clear(); }
    void SetKeyValue(int32_t code, float value);
    void ClearKeyValue(int32_t code);
    bool TryGetKey(int32_t code, KeyInput& key) const;
    KeyInput GetKey(int32_t code) const;
    float GetKeyValue(int32_t code, float defaultValue = 0) const;
    std::size_t size() const { return _keys.size(); }

private:
    KeyInput* Find(int32_t code);
    const KeyInput* Find(int32_t code) const;

    std::vector<KeyInput> _keys;
};

// The registered input sources of the process, in registration order; the first that holds a key gives it.
namespace RaceInput {

std::shared_ptr<RaceInputContainer> RegisterContainer();
// Back to the pool, cleared, only when it was registered.
void UnregisterContainer(const std::shared_ptr<RaceInputContainer>& container);
float GetKeyValue(int32_t code);
// The target holds all five keys afterwards.
void MergeInput(RaceInputContainer& target);
const std::vector<std::shared_ptr<RaceInputContainer>>& containers();
void Reset();

}  // namespace RaceInput

}  // namespace mv8k::race
