#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/log.h"

namespace mv8k::engine {

// A fresh folder under the system's temporary one, removed with the fixture, and the warnings logged meanwhile.
class OsTest : public ::testing::Test {
protected:
    OsTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv8k-os-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        _sink = Log::SetSink([this](LogLevel level, std::string_view line, const EngineObject*) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    ~OsTest() override {
        Log::SetSink(std::move(_sink));
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::vector<std::string> warnings;

private:
    Log::Sink _sink;
};

// Makes writes beyond BYTES fail, as on a full disk, while it lives. The signal that would end the process is ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = _old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _old{};
    void (*_handler)(int) = nullptr;
};

}  // namespace mv8k::engine
