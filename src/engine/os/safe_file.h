#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace mv8k::engine {

// Whole-file reads and writes that never leave a file half written: a save goes to a temporary file beside the
// target and is renamed over it, which a killed process can't tear. The file and its folder are then synced to the
// disk, for a power loss, on a thread of their own: a sync may take a second, too long for a frame.
namespace SafeFile {

enum class Access : uint8_t {
    Default,    // 0666 less the umask
    OwnerOnly,  // 0600, for files that hold credentials
};

// The most that Read takes in, in bytes: the player's files are small, and one grown beyond this is damaged, not
// worth the memory and the seconds of reading it whole.
inline constexpr std::size_t maxReadBytes = 16u << 20;

// The whole file; nothing when it is missing. When it exists but can't be read, or holds more than maxReadBytes,
// nothing too, with ERROR set.
std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error);
// As above, logging one warning when the file exists but can't be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Replaces FILE with TEXT whole, or leaves the old file as it was and returns false after one warning. The sync
// that follows is awaited by Settle; a sync that failed is told in a warning by the next Write or Settle.
bool Write(const std::filesystem::path& file, std::string_view text, Access access = Access::Default);

// Waits until every file written so far is synced; the application calls it as it ends.
void Settle();

}  // namespace SafeFile

}  // namespace mv8k::engine
