#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::foundation::SceneBehaviourUtils {

namespace detail {
// The name under which a routine method of T runs: one per method, so that a stop by it ends them all.
template <class T>
std::string RoutineName(engine::Routine (T::*method)()) {
    unsigned char bytes[sizeof(method)];
    std::memcpy(bytes, &method, sizeof(method));
    std::string name = "routine@";
    static constexpr char digits[] = "0123456789abcdef";
    for (unsigned char byte : bytes) {
        name += digits[byte >> 4];
        name += digits[byte & 15];
    }
    return name;
}
}  // namespace detail

// Starts the routine method `routine` of `script` under the method's name.
template <class S, class T>
requires std::derived_from<S, T> && std::derived_from<T, engine::SceneBehaviour> engine::RoutineHandle StartRoutine(
    S& script, engine::Routine (T::*routine)()) {
    return script.StartRoutine(detail::RoutineName(routine), (script.*routine)());
}
// Stops every routine of `script` started under that method's name.
template <class S, class T>
requires std::derived_from<S, T> && std::derived_from<T, engine::SceneBehaviour>
void StopRoutine(S& script, engine::Routine (T::*routine)()) {
    script.StopRoutines(detail::RoutineName(routine));
}
template <class S, class T>
requires std::derived_from<S, T> && std::derived_from<T, engine::SceneBehaviour> engine::RoutineHandle RestartRoutine(
    S& script, engine::Routine (T::*routine)()) {
    StopRoutine(script, routine);
    return StartRoutine(script, routine);
}

// Waits `time` seconds of scaled game time, then calls `onEnd`; at once, inside this call, when `time` <= 0.
engine::RoutineHandle WaitTime(engine::SceneBehaviour& script, float time, std::function<void()> onEnd);
engine::Routine C_WaitTime(float time, std::function<void()> onEnd);

// Waits a frame at a time while `condition(script)` holds, then calls `onEnd`; inside this call when the
// condition is false at once.
template <class T>
engine::Routine C_WaitWhile(engine::Handle<T> script, std::function<bool(T&)> condition, std::function<void()> onEnd) {
    while (condition(*script)) co_await engine::NextFrame();
    if (onEnd) onEnd();
}
template <class T>
requires std::derived_from<T, engine::SceneBehaviour> engine::RoutineHandle WaitWhile(T& script,
                                                                                      std::function<bool(T&)> condition,
                                                                                      std::function<void()> onEnd) {
    return script.StartRoutine(C_WaitWhile<T>(&script, std::move(condition), std::move(onEnd)));
}

}  // namespace mv8k::foundation::SceneBehaviourUtils
