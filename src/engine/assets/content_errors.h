#pragma once

#include <string>
#include <vector>

namespace mv8k::engine {

struct ContentNode;

// A mistake in a content file: where it is and what was expected there.
struct ContentError {
    std::string file;
    int line = 0;
    std::string message;

    // "content/scenes/Garage.yaml:12: a number was expected"; without a line when there is none.
    std::string text() const;
};

// Where content mistakes go: to the log as errors, or to the innermost live collector.
namespace ContentErrors {

void Report(const ContentNode& at, std::string message);
void Report(std::string file, int line, std::string message);
// Mistakes reported since the process started or since the last Reset.
int count();
void Reset();

// While one lives, reported mistakes are kept in `errors` instead of going to the log.
class Collector {
public:
    Collector();
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    std::vector<ContentError> errors;

private:
    Collector* _outer;
};

}  // namespace ContentErrors

}  // namespace mv8k::engine
