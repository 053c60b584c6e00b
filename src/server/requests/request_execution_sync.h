#pragma once

#include <cstdint>

namespace mv8k::server {

// The index of a request's current run: callbacks of an abandoned run find it changed and do nothing.
class RequestExecutionSync {
public:
    int32_t NextSyncIndex() { return ++_syncIndex; }
    bool IsSynced(int32_t index) const { return index == _syncIndex; }
    void Reset() { _syncIndex = 0; }

private:
    int32_t _syncIndex = 0;
};

}  // namespace mv8k::server
