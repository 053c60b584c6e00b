#include "engine/os/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace mv8k::engine::DataFolder {

namespace fs = std::filesystem;

namespace {
struct State {
    fs::path folder;  // empty until chosen
    bool made = false;
    bool warned = false;
};
State& TheState() {
    static State state;
    return state;
}

fs::path Normal(const fs::path& folder) {
    std::error_code error;
    fs::path normal = fs::absolute(folder, error);
    normal = (error ? folder : normal).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// Makes FOLDER and its missing parents; only FOLDER itself is made owner-only, and a folder that exists keeps its
// permissions.
std::error_code MakeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return {};
    fs::create_directories(folder.parent_path(), error);
    if (error) return error;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    if (!fs::is_directory(folder, error)) return error ? error : std::make_error_code(std::errc::not_a_directory);
    return {};
}
}  // namespace

void Set(const fs::path& folder) {
    Check(!folder.empty(), "The data folder can't be an empty path");
    State& state = TheState();
    state = State{.folder = Normal(folder)};
}

const fs::path& Path() {
    State& state = TheState();
    if (state.folder.empty()) state.folder = DefaultPath();
    if (!state.made) {
        const std::error_code error = MakeFolder(state.folder);
        state.made = !error;
        if (error && !state.warned) {
            state.warned = true;
            Log::Warning("Could not make the data folder {0}: {1}", state.folder.string(), error.message());
        }
    }
    return state.folder;
}

std::optional<std::string> WriteProblem() {
    const fs::path& folder = Path();
    const fs::path probe = folder / ".write-check";
    // A few blocks, so that a folder with no room left fails here rather than on the player's first save. File
    // systems reserve the space on write, so no sync is needed to find out (and a sync can take a second).
    const std::string bytes(16 * 1024, '\0');
    int problem = 0;
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = errno;
    } else {
        errno = 0;
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            problem = errno ? errno : ENOSPC;
        ::close(fd);
        ::unlink(probe.c_str());
    }
    if (problem == 0) return std::nullopt;
    return fmt::format(
        "The game cannot save in its data folder {} ({}). Free some space there or make it writable, "
        "or start the game with --data-dir and another folder.",
        folder.string(), std::strerror(problem));
}

fs::path DefaultPath() {
    // A relative XDG_DATA_HOME is invalid and ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (dataHome && dataHome[0] == '/')
        base = dataHome;
    else if (fs::path home = HomeFolder(); !home.empty())
        base = home / ".local" / "share";
    else
        base = ".";
    return Normal(base / "mv8k");
}

void Reset() {
    TheState() = State{};
}

}  // namespace mv8k::engine::DataFolder
