#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/text/text_format.h"

namespace mv8k::engine {

class EngineObject;

enum class LogLevel : uint8_t { Info, Warning, Error };

// The object a log line is about, if any. Pass it first: Log::Error(LogContext{this}, "...").
struct LogContext {
    const EngineObject* object = nullptr;
};

// The engine's log. Lines use the composite formats of text::Format.
namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view line, const EngineObject* context)>;

void Write(LogLevel level, std::string_view line, const EngineObject* context = nullptr);

template <class... Args>
void Info(std::string_view composite, const Args&... arguments) {
    Write(LogLevel::Info, text::Format(composite, arguments...));
}
template <class... Args>
void Info(LogContext context, std::string_view composite, const Args&... arguments) {
    Write(LogLevel::Info, text::Format(composite, arguments...), context.object);
}
template <class... Args>
void Warning(std::string_view composite, const Args&... arguments) {
    Write(LogLevel::Warning, text::Format(composite, arguments...));
}
template <class... Args>
void Warning(LogContext context, std::string_view composite, const Args&... arguments) {
    Write(LogLevel::Warning, text::Format(composite, arguments...), context.object);
}
template <class... Args>
void Error(std::string_view composite, const Args&... arguments) {
    Write(LogLevel::Error, text::Format(composite, arguments...));
}
template <class... Args>
void Error(LogContext context, std::string_view composite, const Args&... arguments) {
    Write(LogLevel::Error, text::Format(composite, arguments...), context.object);
}

// Logs a fault caught at an engine callback, naming where it was caught.
void Fault(std::string_view where, const std::exception& fault, const EngineObject* context = nullptr);

// The default sink: "[level] line (object)" on standard error.
void WriteToStandardError(LogLevel level, std::string_view line, const EngineObject* context);
// Replaces the sink (standard error by default); an empty one restores it. Returns the one before.
Sink SetSink(Sink sink);
// Errors and faults written since the last reset.
int errorCount();
void Reset();

}  // namespace Log

}  // namespace mv8k::engine
