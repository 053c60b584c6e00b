#pragma once

#include <cstdint>
#include <memory>

#include "app/app_events/application_handlers.h"
#include "app/components/app_component.h"
#include "app/features/asset_feature.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::entry {

// The device's local notifications.
class IGameNotificationsApi {
public:
    virtual ~IGameNotificationsApi() = default;
    virtual void Initialize() = 0;
    virtual void CancelNotification(int32_t id) = 0;
    virtual void DismissNotification(int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    // Schedules every notification that the database's records yield now.
    virtual void SetNotification() = 0;
};

// The local notifications over the device's notification package, here the desktop's: the channels and
// notifications are the database's records.
class AndroidNotificationsPlatform final : public IGameNotificationsApi {
public:
    static constexpr const char* smallIcon = "ic_stat_notify_small";

    // Registers a channel for every channel record.
    void Initialize() override;
    void CancelNotification(int32_t id) override;
    void DismissNotification(int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    // Asks every notification record in database order; each that yields one fires on the device's local
    // clock that many seconds from now, with the hash of its id text as its id.
    void SetNotification() override;
};

// Owns the platform of the local notifications.
class GameNotificationsManager final : public app::AppComponent {
public:
    bool isInitialized() const { return _isInitialized; }
    const std::shared_ptr<IGameNotificationsApi>& platform() const { return _platform; }

    // Each is a fault before the manager is constructed, and does nothing without a platform.
    void SetNotificationPlatform();
    void CancelNotification(int32_t id);
    void CancelAllNotifications();
    void DismissNotification(int32_t id);
    void DismissAllNotifications();

    static void Describe(engine::TypeBuilder<GameNotificationsManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    // The platform when constructed; a fault otherwise.
    IGameNotificationsApi* Platform() const;

    std::shared_ptr<IGameNotificationsApi> _platform;
    bool _isInitialized = false;
};

// Leaves the notifications behind when the game is paused or quits and takes them back when it returns.
class NotificationInitializer final : public app::AppComponent,
                                      public app::IApplicationPauseHandler,
                                      public app::IApplicationQuitHandler {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void Describe(engine::TypeBuilder<NotificationInitializer>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _manager = nullptr; }

private:
    std::shared_ptr<GameNotificationsManager> _manager;
};

class NotificationsFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<NotificationsFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
