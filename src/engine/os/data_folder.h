#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mv8k::engine {

// The folder where the game keeps the player's files: $XDG_DATA_HOME/mv8k (~/.local/share/mv8k by default), or
// the one given at start. It is made on first use, owner-only (0700). Main thread only.
namespace DataFolder {

// Uses FOLDER instead of the default; call it before the first use. A relative folder is taken from the current one.
void Set(const std::filesystem::path& folder);
// The folder, made when missing. When it can't be made one warning is logged and the path is still given, so that
// writes into it fail as values.
const std::filesystem::path& Path();
// What keeps the game from writing into the folder (it is read-only, full or can't be made), fit to show the
// player; nothing when a small file can be written there.
std::optional<std::string> WriteProblem();
// Where the folder is without Set, from the environment.
std::filesystem::path DefaultPath();
void Reset();

}  // namespace DataFolder

}  // namespace mv8k::engine
