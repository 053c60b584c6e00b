/*
 * Appends analytics objects as lines of text to one file in the data folder and keeps that file
 * within its size limit by moving it aside before the write that would exceed it.
 */
#include "entry/analytics/analytics_file.h"

#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/os/data_folder.h"
#include "foundation/json/hash.h"

namespace mv8k::entry::AnalyticsFile {

std::filesystem::path Path() {
    return engine::DataFolder::Path() / fileName;
}

void Append(foundation::Hash& line) {
    line.Set("time", engine::Clock::Current().utcNow().ToRoundTripString());
    const std::string text = line.ToString() + "\n";
    const std::filesystem::path path = Path();
    std::error_code error;
    // A missing file sets the error, so the first line skips the move. With 1048500 bytes present,
    // a 100-byte line makes 1048600, above 1048576, and the file moves first.
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size + text.size() > maxSize) {
        std::filesystem::rename(path, engine::DataFolder::Path() / oldFileName, error);
        // If the move fails the file is deleted instead, so it cannot keep growing.
        if (error) std::filesystem::remove(path, error);
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << text;
    // A failed open also ends here, because the stream stays in its failed state.
    if (!file.flush()) engine::Log::Warning("Analytics file not written: {0}", path.string());
}

}  // namespace mv8k::entry::AnalyticsFile
