#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mv8k::drive {

// Reads back the frame just drawn into the window, before it is shown, and writes it as a PNG (opaque). Given a
// reference picture, it also compares the frame with it (see picture_match.h) and, when they differ or there is
// no reference yet, writes the frame's cells beside the file as NAME-cells.png, which is what the reference
// would be. The reason when the file cannot be written or the frame does not match.
std::optional<std::string> SaveFramePicture(const std::filesystem::path& file,
                                            const std::filesystem::path& reference = {});

}  // namespace mv8k::drive
