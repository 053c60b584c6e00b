/*
 * Sends each line to one process-wide sink, or to standard error while none is set. The template
 * helpers and Fault end in Write, which also counts the errors.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

#include "engine/core/engine_object.h"

namespace mv8k::engine::Log {

namespace {
struct State {
    Sink sink;
    int errors = 0;
};
State& TheState() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static State state;
    return state;
}
}  // namespace

void WriteToStandardError(LogLevel level, std::string_view line, const EngineObject* context) {
    static constexpr const char* labels[] = {"info", "warning", "error"};
    const std::string where = context ? " (" + context->name() + ")" : std::string();
    // The view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s%s\n", labels[static_cast<int>(level)], static_cast<int>(line.size()), line.data(),
                 where.c_str());
}

void Write(LogLevel level, std::string_view line, const EngineObject* context) {
    State& state = TheState();
    // Counted before the sink runs, so a sink that reads errorCount sees this error included.
    if (level == LogLevel::Error) ++state.errors;
    if (state.sink)
        state.sink(level, line, context);
    else
        WriteToStandardError(level, line, context);
}

void Fault(std::string_view where, const std::exception& fault, const EngineObject* context) {
    std::string line = "Fault in ";
    line += where;
    line += ": ";
    line += fault.what();
    Write(LogLevel::Error, line, context);
}

Sink SetSink(Sink sink) {
    return std::exchange(TheState().sink, std::move(sink));
}

int errorCount() {
    return TheState().errors;
}

void Reset() {
    // The sink stays in place.
    TheState().errors = 0;
}

}  // namespace mv8k::engine::Log
