/*
 * Stores key values per input source and combines the sources into one answer per key. Containers
 * come from a pool and join a process-wide list; GetKeyValue asks them in list order, and
 * MergeInput repeats that for each race key. The shared state is created on first use and dropped
 * by Reset, after which the next call starts with an empty list.
 */
#include "race/input/race_input.h"

#include <algorithm>
#include <utility>

#include "foundation/pools/object_pool.h"
#include "race/input/race_key_code.h"

namespace mv8k::race {

const KeyInput* RaceInputContainer::Find(int32_t code) const {
    auto it = std::find_if(_keys.begin(), _keys.end(), [code](const KeyInput& key) { return key.code == code; });
    return it == _keys.end() ? nullptr : &*it;
}

KeyInput* RaceInputContainer::Find(int32_t code) {
    return const_cast<KeyInput*>(std::as_const(*this).Find(code));
}

void RaceInputContainer::SetKeyValue(int32_t code, float value) {
    if (KeyInput* key = Find(code))
        *key = {code, value, true};
    else
        _keys.push_back({code, value, true});
}

// The entry stays in the list with value 0, so TryGetKey still finds it and GetKeyValue returns 0,
// not the caller's default.
void RaceInputContainer::ClearKeyValue(int32_t code) {
    if (KeyInput* key = Find(code)) *key = {code, 0, false};
}

bool RaceInputContainer::TryGetKey(int32_t code, KeyInput& key) const {
    const KeyInput* found = Find(code);
    if (!found) return false;
    key = *found;
    return true;
}

KeyInput RaceInputContainer::GetKey(int32_t code) const {
    // TryGetKey leaves its output untouched on a miss, so this initial value is the answer for an
    // absent key.
    KeyInput key{code, 0, false};
    TryGetKey(code, key);
    return key;
}

float RaceInputContainer::GetKeyValue(int32_t code, float defaultValue) const {
    KeyInput key;
    return TryGetKey(code, key) ? key.value : defaultValue;
}

namespace RaceInput {

namespace {
struct State {
    foundation::ObjectPool<RaceInputContainer> pool{{}, [](RaceInputContainer& container) { container.Clear(); }};
    std::vector<std::shared_ptr<RaceInputContainer>> containers;
};
std::unique_ptr<State>& StateSlot() {
    static std::unique_ptr<State> state;
    return state;
}
State& Current() {
    auto& state = StateSlot();
    if (!state) state = std::make_unique<State>();
    return *state;
}
}  // namespace

std::shared_ptr<RaceInputContainer> RegisterContainer() {
    auto container = Current().pool.Get();
    Current().containers.push_back(container);
    return container;
}

void UnregisterContainer(const std::shared_ptr<RaceInputContainer>& container) {
    auto& list = Current().containers;
    auto it = std::find(list.begin(), list.end(), container);
    // A container that is not listed, for instance one registered before a Reset, is left alone,
    // so it cannot enter the pool twice.
    if (it == list.end()) return;
    list.erase(it);
    Current().pool.Release(container);
}

float GetKeyValue(int32_t code) {
    KeyInput key;
    // Values are neither added nor compared: if the first holder has 0.4 and a later one 1, the
    // result is 0.4.
    for (const auto& container : Current().containers)
        if (container->TryGetKey(code, key)) return key.value;
    return 0;
}

void MergeInput(RaceInputContainer& target) {
    // The target is emptied before the sources are read, so a registered container passed here
    // would lose its own input.
    target.Clear();
    for (int32_t code : RaceKeyCode::allCodes()) target.SetKeyValue(code, GetKeyValue(code));
}

const std::vector<std::shared_ptr<RaceInputContainer>>& containers() {
    return Current().containers;
}

void Reset() {
    StateSlot().reset();
}

}  // namespace RaceInput

}  // namespace mv8k::race
