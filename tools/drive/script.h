#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv8k::drive {

// One line of a script: its verb and the rest of the line, unquoted.
struct Step {
    int line = 0;
    std::string verb;
    std::string argument;
};

// A script of steps, one a line; blank lines and lines starting with '#' are left out. An argument may stand in
// double quotes to keep spaces at its ends.
struct Script {
    std::string name;  // the file, for messages
    std::vector<Step> steps;

    static Script Parse(std::string name, const std::string& text);
};

// A step's number argument, such as "2.5"; nothing for other text or a number that is not finite.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace mv8k::drive
