#pragma once

#include <optional>

#include "binding/core/data_source.h"
#include "engine/core/event.h"

namespace mv8k::binding {

// A two-state source that buttons toggle: the default state until the first write.
class SimpleSwitcher : public DataSource {
public:
    bool defaultState = false;
    engine::Event<> stateChanged;  // after a write that changed the state; not on ResetState

    bool currentState() const { return _currentState.value_or(defaultState); }
    void SetCurrentState(bool state);
    bool hasState() const { return _currentState.has_value(); }
    void Switch() { SetCurrentState(!currentState()); }
    void Activate() { SetCurrentState(true); }
    void Deactivate() { SetCurrentState(false); }
    void ResetState();

    static void Describe(engine::TypeBuilder<SimpleSwitcher>& type);

private:
    std::optional<bool> _currentState;
};

}  // namespace mv8k::binding
