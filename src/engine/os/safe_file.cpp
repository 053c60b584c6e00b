/*
 * Write puts the text into a sibling ".tmp" file, renames that over the target and hands the path
 * to a background Syncer, so the caller waits for the write but not for the disk. The Syncer's
 * thread only collects its failures as strings; the calling thread logs them at the start of the
 * next Write or in Settle. Read goes through a fixed buffer up to maxReadBytes and keeps a missing
 * file apart from an unreadable one. Errors travel as std::error_code, taken from errno before
 * another call can change it.
 */
#include "engine/os/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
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
        // No progress on a text that isn't empty counts as an I/O error, since trying again could
        // loop forever.
        if (written == 0) return std::make_error_code(std::errc::io_error);
        text.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

// Creates the temporary anew and fills it. After an error a partial file may remain, which Write
// unlinks.
std::error_code WriteTemporary(const fs::path& temporary, std::string_view text, mode_t mode) {
    ::unlink(temporary.c_str());  // left behind by a save that was cut off
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return LastError();
    std::error_code error = WriteAll(descriptor, text);
    // close can report a write error that was held back, so it counts too, but an earlier error
    // from WriteAll is kept.
    if (::close(descriptor) != 0 && !error) error = LastError();
    return error;
}

// Brings PATH's content to the disk. A path that is gone was replaced or removed meanwhile and needs none;
// filesystems that can't sync a folder refuse with EINVAL, which is no failure either.
std::error_code Sync(const fs::path& path, int flags) {
    // The parent path of a bare file name is empty and stands for the current folder.
    const int descriptor = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (descriptor < 0) return errno == ENOENT ? std::error_code() : LastError();
    std::error_code error;
    if (::fsync(descriptor) != 0 && errno != EINVAL) error = LastError();
    ::close(descriptor);
    return error;
}

// Syncs saved files, then their folders, which makes the renames durable, one file at a time on its own thread.
class Syncer {
public:
    static Syncer& Instance() {
        static Syncer syncer;
        return syncer;
    }

    // Run returns only once _waiting is empty, so files still queued are synced before the join
    // ends. The lock is given up before the join, because Run needs it to finish.
    ~Syncer() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        if (_thread.joinable()) _thread.join();
    }

    void Add(fs::path file) {
        {
            const std::lock_guard lock(_mutex);
            // A file saved again while it waits needs one sync only, as Sync opens the path and so
            // reaches the newest content. The file being synced has left the list already, so a
            // save during its sync queues it again.
            if (std::find(_waiting.begin(), _waiting.end(), file) == _waiting.end())
                _waiting.push_back(std::move(file));
            if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        }
        _wake.notify_one();
    }

    // Blocks until nothing waits or is being synced when WAIT is set; the failures met so far, in any case.
    std::vector<std::string> Failures(bool wait) {
        std::unique_lock lock(_mutex);
        // _syncing covers the file that has left _waiting but isn't done; an empty list alone
        // would end the wait too early.
        if (wait) _idle.wait(lock, [this] { return _waiting.empty() && !_syncing; });
        return std::exchange(_failures, {});
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            // Waking with an empty list means that _stopping is set. With files left the loop goes
            // on, even while stopping.
            if (_waiting.empty()) return;
            const fs::path file = std::move(_waiting.front());
            _waiting.erase(_waiting.begin());
            _syncing = true;
            lock.unlock();
            std::error_code error = Sync(file, 0);
            if (!error) error = Sync(file.parent_path(), O_DIRECTORY);
            lock.lock();
            _syncing = false;
            // Recorded under the same lock that clears _syncing, so a waiting Failures call can't
            // miss the last file's error.
            if (error) _failures.push_back(fmt::format("Could not sync {0}: {1}", file.string(), error.message()));
            if (_waiting.empty()) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::vector<fs::path> _waiting;  // in the order saved, each file once
    std::vector<std::string> _failures;
    bool _syncing = false;
    bool _stopping = false;
    std::thread _thread;
};

void TellFailures(bool wait) {
    for (const std::string& failure : Syncer::Instance().Failures(wait)) Log::Warning("{0}", failure);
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
    struct stat info {};
    // A failed fstat is no error here, since the loop below keeps the limit by its own count.
    if (::fstat(descriptor, &info) == 0 && info.st_size > static_cast<off_t>(maxReadBytes))
        error = std::make_error_code(std::errc::file_too_large);
    while (!error) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0 && text.size() + static_cast<size_t>(count) > maxReadBytes)  // grown while read
            error = std::make_error_code(std::errc::file_too_large);
        else if (count > 0)
            text.append(buffer, static_cast<size_t>(count));
        else if (count == 0)
            break;
        else if (errno != EINTR) {
            error = LastError();
            break;
        }
    }
    ::close(descriptor);
    // Text read before an error is dropped, so a caller doesn't get part of a file.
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
    TellFailures(false);
    fs::path temporary = file;
    // The temporary has to be in the target's folder, because rename replaces a file in one step
    // only within one filesystem.
    temporary += ".tmp";
    std::error_code error = WriteTemporary(temporary, text, access == Access::OwnerOnly ? 0600 : 0666);
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = LastError();
    if (!error) {
        // The save counts as done once the rename worked; a sync that fails later doesn't change
        // this result.
        Syncer::Instance().Add(file);
        return true;
    }
    ::unlink(temporary.c_str());
    Log::Warning("Could not save {0}: {1}", file.string(), error.message());
    return false;
}

void Settle() {
    TellFailures(true);
}

}  // namespace mv8k::engine::SafeFile
