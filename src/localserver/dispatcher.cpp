/*
 * Keeps handlers in two maps and looks them up, exact (item, command) pairs before commands for
 * any non-empty item. Adding the same key again replaces the handler. Later additions leave
 * pointers returned by Find valid.
 */
#include "localserver/dispatcher.h"

namespace mv8k::localserver {

void Dispatcher::Add(std::string item, std::string command, Handler handler) {
    _features[{std::move(item), std::move(command)}] = std::move(handler);
}

void Dispatcher::AddForItems(std::string command, Handler handler) {
    _items[std::move(command)] = std::move(handler);
}

const Handler* Dispatcher::Find(std::string_view item, std::string_view command) const {
    const auto feature = _features.find(std::pair<std::string, std::string>(item, command));
    if (feature != _features.end()) return &feature->second;
    const auto owned = _items.find(command);
    return owned != _items.end() && !item.empty() ? &owned->second : nullptr;
}

}  // namespace mv8k::localserver
