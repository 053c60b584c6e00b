#include "engine/os/safe_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace mv8k::engine::SafeFile {

namespace fs = std::filesystem;

namespace {
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Writes all of TEXT, going on after short writes and interruptions.
std::error_code WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        if (written == 0) return std::make_error_code(std::errc::io_error);
        text.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

std::error_code WriteTemporary(const fs::path& temporary, std::string_view text, mode_t mode) {
    ::unlink(temporary.c_str());  // left behind by a save that was cut off
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return LastError();
    std::error_code error = WriteAll(descriptor, text);
    if (!error && ::fsync(descriptor) != 0) error = LastError();
    if (::close(descriptor) != 0 && !error) error = LastError();
    return error;
}

// Makes the rename durable. Filesystems that can't sync a folder refuse with EINVAL, which is no failure.
std::error_code SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return LastError();
    std::error_code error;
    if (::fsync(descriptor) != 0 && errno != EINVAL) error = LastError();
    ::close(descriptor);
    return error;
}
}  // namespace

std::optional<std::string> Read(const fs::path& file, std::error_code& error) {
    error.clear();
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ENOENT) error = LastError();
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0)
            text.append(buffer, static_cast<size_t>(count));
        else if (count == 0)
            break;
        else if (errno != EINTR) {
            error = LastError();
            break;
        }
    }
    ::close(descriptor);
    if (error) return std::nullopt;
    return text;
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    std::optional<std::string> text = Read(file, error);
    if (error) Log::Warning("Could not read {0}: {1}", file.string(), error.message());
    return text;
}

bool Write(const fs::path& file, std::string_view text, Access access) {
    fs::path temporary = file;
    temporary += ".tmp";
    std::error_code error = WriteTemporary(temporary, text, access == Access::OwnerOnly ? 0600 : 0666);
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = LastError();
    if (error) ::unlink(temporary.c_str());
    if (!error) error = SyncFolder(file.parent_path());
    if (!error) return true;
    Log::Warning("Could not save {0}: {1}", file.string(), error.message());
    return false;
}

}  // namespace mv8k::engine::SafeFile
