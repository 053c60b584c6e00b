#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace mv8k::race {

struct KeyInput {
    int32_t code = 0;
    float value = 0;
    bool hasInput = false;
};

// The key values of one input source; an entry exists only for a key set since the last clear.
class RaceInputContainer {
public:
    void Clear() { _keys.clear(); }
    void SetKeyValue(int32_t code, float value) { _keys[code] = {code, value, true}; }
    void ClearKeyValue(int32_t code);
    bool TryGetKey(int32_t code, KeyInput& key) const;
    KeyInput GetKey(int32_t code) const;
    float GetKeyValue(int32_t code, float defaultValue = 0) const;
    std::size_t size() const { return _keys.size(); }

private:
    std::unordered_map<int32_t, KeyInput> _keys;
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
