/*
 * Keeps an optional state, where having none means that the default applies.
 */
#include "binding/library/simple_switcher.h"

#include "engine/core/type_builder.h"

namespace mv8k::binding {

void SimpleSwitcher::Describe(engine::TypeBuilder<SimpleSwitcher>& type) {
    using T = SimpleSwitcher;
    type.Base<DataSource>()
        .Field("defaultState", &T::defaultState)
        .Property("currentState", &T::currentState, &T::SetCurrentState)
        .Property("hasState", &T::hasState)
        .Method("Switch", &T::Switch)
        .Method("Activate", &T::Activate)
        .Method("Deactivate", &T::Deactivate)
        .Method("ResetState", &T::ResetState)
        .Event("stateChanged", &T::stateChanged);
}

void SimpleSwitcher::SetCurrentState(bool state) {
    // An empty optional equals neither true nor false, so the first write passes even if it
    // matches the default: Deactivate on a fresh switcher stores false and raises stateChanged.
    if (_currentState == state) return;
    _currentState = state;
    OnDataChanged();
    // Raised after the store, so listeners read the new state.
    stateChanged.Invoke();
}

void SimpleSwitcher::ResetState() {
    _currentState.reset();
    OnDataChanged();
}

}  // namespace mv8k::binding
