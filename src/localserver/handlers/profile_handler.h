#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// The avatars the server hands out in turn, from avatars.yaml; none when the file is missing or unreadable.
std::vector<std::string> LoadAvatars(const std::filesystem::path& content);

// "changeName" with "name", sent to the player's "User" item: 3 to 16 characters after trimming, no
// control characters.
Refusal ChangeName(CommandContext& context);
// "changeIcon": the next avatar of the list after the current one.
Refusal ChangeIcon(CommandContext& context, const std::vector<std::string>& avatars);

}  // namespace mv8k::localserver
