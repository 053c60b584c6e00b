#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace mv8k::binding {

// Receivers in ascending priority (equal ones in the order they came), called over a reused snapshot. A
// notification during a pass becomes one more pass after it, at most `maxDeep` repeats per chain.
template <class T>
class EventReceivers {
public:
    EventReceivers() = default;
    virtual ~EventReceivers() = default;
    EventReceivers(const EventReceivers&) = delete;
    EventReceivers& operator=(const EventReceivers&) = delete;

    int maxDeep = 100;

    void AddReceiver(T* receiver) {
        const int priority = GetPriority(*receiver);
        auto at = _receivers.end();
        while (at != _receivers.begin() && GetPriority(**(at - 1)) > priority) --at;
        _receivers.insert(at, receiver);
    }
    void RemoverReceiver(T* receiver) {
        const auto found = std::find(_receivers.begin(), _receivers.end(), receiver);
        if (found != _receivers.end()) _receivers.erase(found);
    }
    bool empty() const { return _receivers.empty(); }
    std::size_t size() const { return _receivers.size(); }

    void Invoke() {
        while (!_receivers.empty()) {
            if (_invoking) {
                _repeat = true;
                return;
            }
            RunPass();
            if (!_repeat) {
                _deep = 0;
                return;
            }
            _repeat = false;
            if (++_deep > maxDeep) {
                engine::Log::Error("Invoking stack overflow: {0}", maxDeep);
                _deep = 0;
                return;
            }
        }
    }

protected:
    virtual int GetPriority(const T&) const { return 0; }
    virtual void InvokeReceiver(T& receiver) = 0;

private:
    void RunPass() {
        struct Guard {
            bool& flag;
            ~Guard() { flag = false; }
        } guard{_invoking};
        _invoking = true;
        _invoke.assign(_receivers.begin(), _receivers.end());
        // The count is read anew each step; a pass started inside leaves the snapshot as it was.
        for (std::size_t i = 0; i < _invoke.size(); ++i) {
            try {
                InvokeReceiver(*_invoke[i]);
            } catch (const std::exception& fault) {
                engine::Log::Fault("UpdateReceiver", fault);
            }
        }
    }

    std::vector<T*> _receivers;
    std::vector<T*> _invoke;
    bool _invoking = false;
    bool _repeat = false;
    int _deep = 0;
};

}  // namespace mv8k::binding
