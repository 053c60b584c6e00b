#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

namespace mv8k::testing_support {

// Stands in for a full disk while it lives: a file size limit makes writes beyond `bytes` fail as they would on
// one (the signal that the limit sends is ignored).
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 1024) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &_before), 0);
        _handler = signal(SIGXFSZ, SIG_IGN);
        rlimit small = _before;
        small.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
    sighandler_t _handler = nullptr;
};

}  // namespace mv8k::testing_support
