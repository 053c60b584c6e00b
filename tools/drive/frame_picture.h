#pragma once

#include <filesystem>
#include <string>

namespace mv8k::drive {

// Reads back the frame just drawn into the window, before it is shown, and writes it as a PNG (opaque).
// False with a reason when the file cannot be written.
bool SaveFramePicture(const std::filesystem::path& file, std::string& error);

}  // namespace mv8k::drive
