#pragma once

#include <memory>
#include <string>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "engine/core/time/date_time.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class CountersManager;
class CrateInfo;
class ShopManager;
class ShopProductDataItemBase;

// A channel of the local notifications; its id is its record name, its title and description the record's
// texts "Title" and "Description".
class NotificationChannelInfo : public app::DBItem {
public:
    static void Describe(engine::TypeBuilder<NotificationChannelInfo>& type);
};

// What a notification record yields: a notification that fires `seconds` from now.
struct NotificationData {
    std::string id;
    std::string channelId;
    float seconds = 0;
    std::string title;
    std::string text;
};

// A local notification left behind when the game goes to the background: from the meta state at that moment,
// each record decides whether it yields one and when it fires.
class NotificationInfo : public app::DBItem {
public:
    app::DBItemReference _channelReference;

    // Fills the data and reports true when the record yields a notification now; the data is cleared first.
    virtual bool CreateNotification(NotificationData& data) const = 0;

    // The record name of the referenced channel.
    std::string GetChannelId() const;
    // The record's own notification: its name as id, its channel, its texts "Title" and "Text".
    NotificationData CreateNotificationIn(float seconds) const;
    // The same, only for a delay above 0; the data is left as it was otherwise.
    bool CreateNotificationIn(float seconds, NotificationData& data) const;
    // Fires at the moment, on the meta timer's clock; nothing once the moment is reached.
    bool CreateNotificationAt(engine::DateTime at, NotificationData& data) const;
    // Seconds from the meta timer's now to the moment; 0 once reached or without a meta timer.
    static float GetTimeLeft(engine::DateTime at);

    static void Describe(engine::TypeBuilder<NotificationInfo>& type);
};

// Always, after a fixed delay: for trying the channels out.
class TestNotificationInfo : public NotificationInfo {
public:
    float _delay = 60;

    bool CreateNotification(NotificationData& data) const override;

    static void Describe(engine::TypeBuilder<TestNotificationInfo>& type);
};

// The energy refilled: while it is at most `energyRemaining` and its refill is ahead, at the refill.
class EnergyNotificationInfo : public NotificationInfo {
public:
    int32_t energyRemaining = 2;

    bool CreateNotification(NotificationData& data) const override;

    static void Describe(engine::TypeBuilder<EnergyNotificationInfo>& type);
};

// A free crate ready: while the cooldown of the crate's shop product runs, at its end.
class FreeCrateNotificationInfo : public NotificationInfo {
public:
    app::DBItemReference _crateReference;

    bool CreateNotification(NotificationData& data) const override;

    // The first shown product that sells this crate and has a cooldown counter; none otherwise.
    static std::shared_ptr<ShopProductDataItemBase> FindCrateProduct(const ShopManager& shop, const CrateInfo& crate);
    // Seconds to the next tick of the product's cooldown counter; false when the counter has no entry.
    static bool GetCrateProductLeftTime(const ShopProductDataItemBase& product, const CountersManager& counters,
                                        float& seconds);

    static void Describe(engine::TypeBuilder<FreeCrateNotificationInfo>& type);

protected:
    // The product and the seconds left of its cooldown; false when either is missing.
    bool FindCooldown(float& seconds) const;
};

// A crate to claim: when the free crate's cooldown has already run out, after `delay`.
class ClaimFreeCrateNotificationInfo : public FreeCrateNotificationInfo {
public:
    float delay = 30;

    bool CreateNotification(NotificationData& data) const override;

    static void Describe(engine::TypeBuilder<ClaimFreeCrateNotificationInfo>& type);
};

}  // namespace mv8k::meta
