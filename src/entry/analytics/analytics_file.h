#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace mv8k::foundation {
class Hash;
}  // namespace mv8k::foundation

namespace mv8k::entry {

// The desktop's analytics and attribution services keep what they are told as JSON lines in the data folder,
// one object a line with its UTC "time", and send nothing anywhere.
namespace AnalyticsFile {

inline constexpr const char* fileName = "analytics.jsonl";
inline constexpr const char* oldFileName = "analytics.1.jsonl";
// Bytes a file may hold; a line beyond it moves the file to the old one, which it replaces, and starts anew.
inline constexpr uintmax_t maxSize = 1 << 20;

std::filesystem::path Path();
// Stamps the line with the time and appends it; a failed write is one warning and loses the line.
void Append(foundation::Hash& line);

}  // namespace AnalyticsFile

}  // namespace mv8k::entry
