/*
 * Keeps channels and scheduled notifications in one process-wide state and writes both lists to a
 * JSON file whenever a change is made through the public calls, Reset aside. The file is only
 * written, not read back, so each run starts with empty lists.
 */
#include "entry/notifications/desktop_notifications.h"

#include <algorithm>
#include <memory>

#include "engine/os/data_folder.h"
#include "engine/os/safe_file.h"
#include "foundation/json/hash.h"

namespace mv8k::entry {

DesktopNotifications::Data& DesktopNotifications::State() {
    static Data data;
    return data;
}

void DesktopNotifications::Reset() {
    // Empties the memory only; the file keeps its last content until the next Save.
    State() = {};
}

void DesktopNotifications::RegisterChannel(Channel channel) {
    auto& channels = State().channels;
    auto same = std::find_if(channels.begin(), channels.end(), [&](const Channel& c) { return c.id == channel.id; });
    // A known id is overwritten in place and keeps its position, whereas Schedule moves a replaced
    // notification to the end.
    if (same != channels.end())
        *same = std::move(channel);
    else
        channels.push_back(std::move(channel));
    Save();
}

void DesktopNotifications::Schedule(Notification notification) {
    auto& scheduled = State().scheduled;
    std::erase_if(scheduled, [&](const Notification& n) { return n.id == notification.id; });
    scheduled.push_back(std::move(notification));
    Save();
}

void DesktopNotifications::Cancel(int32_t id) {
    // An id that is not scheduled leaves the file untouched.
    if (std::erase_if(State().scheduled, [id](const Notification& n) { return n.id == id; }) > 0) Save();
}

void DesktopNotifications::CancelAll() {
    State().scheduled.clear();
    // Written even if the list was already empty: after a restart the file may still hold the
    // notifications of the run before.
    Save();
}

void DesktopNotifications::Save() {
    foundation::JsonList channels;
    for (const Channel& channel : State().channels) {
        auto object = std::make_shared<foundation::Hash>();
        object->Set("id", channel.id);
        object->Set("name", channel.name);
        object->Set("description", channel.description);
        channels.emplace_back(object);
    }
    foundation::JsonList notifications;
    for (const Notification& notification : State().scheduled) {
        auto object = std::make_shared<foundation::Hash>();
        object->Set("id", notification.id);
        object->Set("channel", notification.channelId);
        object->Set("title", notification.title);
        object->Set("text", notification.text);
        object->Set("smallIcon", notification.smallIcon);
        object->Set("fireTime", notification.fireTime.ToRoundTripString());
        notifications.emplace_back(object);
    }
    foundation::Hash file;
    file.Set("channels", std::move(channels));
    file.Set("notifications", std::move(notifications));
    // Both lists are written whole each time, so the file matches the memory after every Save.
    engine::SafeFile::Write(engine::DataFolder::Path() / fileName, file.ToString() + "\n");
}

}  // namespace mv8k::entry
