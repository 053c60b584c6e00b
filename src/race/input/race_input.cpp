#include "race/input/race_input.h"

#include <algorithm>

#include "foundation/pools/object_pool.h"
#include "race/input/race_key_code.h"

namespace mv8k::race {

void RaceInputContainer::ClearKeyValue(int32_t code) {
    auto it = _keys.find(code);
    if (it != _keys.end()) it->second = {code, 0, false};
}

bool RaceInputContainer::TryGetKey(int32_t code, KeyInput& key) const {
    auto it = _keys.find(code);
    if (it == _keys.end()) return false;
    key = it->second;
    return true;
}

KeyInput RaceInputContainer::GetKey(int32_t code) const {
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
    if (it == list.end()) return;
    list.erase(it);
    Current().pool.Release(container);
}

float GetKeyValue(int32_t code) {
    KeyInput key;
    for (const auto& container : Current().containers)
        if (container->TryGetKey(code, key)) return key.value;
    return 0;
}

void MergeInput(RaceInputContainer& target) {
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
