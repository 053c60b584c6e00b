#pragma once

#include <string>
#include <string_view>

namespace mv8k::drive {

// `text` as a quoted JSON string, with quotes, backslashes and control characters escaped.
std::string JsonText(std::string_view text);

}  // namespace mv8k::drive
