#include "foundation/debug/engine_debug_utils.h"

#include <chrono>

namespace mv8k::foundation::EngineDebugUtils {
namespace {

double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}

}  // namespace

void SetRealTimeSource(std::function<double()> source) {
    Source() = std::move(source);
}

double RealTimeSinceStartup() {
    const auto& source = Source();
    return source ? source() : SteadySeconds();
}

float ElapsedSeconds(float startSeconds) {
    return static_cast<float>(RealTimeSinceStartup()) - startSeconds;
}

float ElapsedMilliseconds(float startSeconds) {
    return ElapsedSeconds(startSeconds) * 1000.0f;
}

}  // namespace mv8k::foundation::EngineDebugUtils
