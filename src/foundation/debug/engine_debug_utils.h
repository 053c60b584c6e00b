#pragma once

#include <functional>

namespace mv8k::foundation {

// Real time elapsed since a stamp, for timing logs. Stamps are seconds of real time since start-up.
namespace EngineDebugUtils {

float ElapsedSeconds(float startSeconds);
float ElapsedMilliseconds(float startSeconds);

// Where real time since start-up comes from, in seconds; an empty source restores the process's steady clock.
void SetRealTimeSource(std::function<double()> source);
double RealTimeSinceStartup();

}  // namespace EngineDebugUtils

}  // namespace mv8k::foundation
