/*
 * Turns script text into steps, line by line, and reads numbers out of their arguments. Parsing
 * rejects nothing: an unknown verb or a malformed number is left for the caller to find.
 */
#include "drive/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace mv8k::drive {

namespace {
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string Unquote(const std::string& text) {
    // The length check keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}
}  // namespace

Script Script::Parse(std::string name, const std::string& text) {
    Script script{std::move(name), {}};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blanks and comments are skipped, so a step keeps its line number in the
        // text.
        ++number;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const auto space = trimmed.find_first_of(" \t");
        Step step{number, trimmed.substr(0, space), {}};
        if (space != std::string::npos) step.argument = Unquote(Trim(trimmed.substr(space + 1)));
        script.steps.push_back(std::move(step));
    }
    return script;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "2.5x", fails; from_chars also reads "inf" and "nan", hence the finite
    // check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace mv8k::drive
