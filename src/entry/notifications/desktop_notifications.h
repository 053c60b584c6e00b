#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/time/date_time.h"

namespace mv8k::entry {

// The device's local notifications on the desktop, which shows none: the channels and the scheduled
// notifications with their fire times are kept in a file of the data folder, rewritten at each change, for
// whoever wants to see what the game left behind. Nothing is ever displayed, so nothing is to dismiss.
class DesktopNotifications {
public:
    static constexpr const char* fileName = "local_notifications.json";

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };
    struct Notification {
        int32_t id = 0;
        std::string channelId;
        std::string title;
        std::string text;
        std::string smallIcon;
        engine::DateTime fireTime;  // the device's local clock
    };

    static void RegisterChannel(Channel channel);
    // Replaces a scheduled notification of the same id.
    static void Schedule(Notification notification);
    static void Cancel(int32_t id);
    static void CancelAll();

    static const std::vector<Channel>& channels() { return State().channels; }
    static const std::vector<Notification>& scheduled() { return State().scheduled; }
    static void Reset();

private:
    struct Data {
        std::vector<Channel> channels;
        std::vector<Notification> scheduled;
    };
    static Data& State();
    static void Save();
};

}  // namespace mv8k::entry
