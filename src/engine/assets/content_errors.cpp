/*
 * Counts each reported mistake and hands it to the live collector or, when there is none, to the
 * log; the count and the collector pointer are shared by the whole process, without a lock.
 */
#include "engine/assets/content_errors.h"

#include <fmt/format.h>

#include "engine/assets/content_file.h"
#include "engine/core/log.h"

namespace mv8k::engine {

std::string ContentError::text() const {
    return line > 0 ? fmt::format("{}:{}: {}", file, line, message) : fmt::format("{}: {}", file, message);
}

namespace ContentErrors {

namespace {
struct State {
    Collector* collector = nullptr;
    int count = 0;
};
State& TheState() {
    static State state;
    return state;
}
}  // namespace

void Report(std::string file, int line, std::string message) {
    State& state = TheState();
    ++state.count;
    ContentError error{std::move(file), line, std::move(message)};
    if (state.collector)
        state.collector->errors.push_back(std::move(error));
    else
        Log::Error("{0}", error.text());
}

// A node that belongs to no file is reported with "?" in place of the file name.
void Report(const ContentNode& at, std::string message) {
    Report(at.file ? at.file->fileName : std::string("?"), at.line, std::move(message));
}

int count() {
    return TheState().count;
}

void Reset() {
    TheState().count = 0;
}

// Collectors nest: each remembers the one before it and puts it back, so they must be destroyed in
// the reverse order of their making.
Collector::Collector() : _outer(TheState().collector) {
    TheState().collector = this;
}

Collector::~Collector() {
    TheState().collector = _outer;
}

}  // namespace ContentErrors

}  // namespace mv8k::engine
