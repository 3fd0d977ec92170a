#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/host/Calendar.h"

namespace tarnvale {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 4 is high.
    int32_t importance = 0;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool lights = false;
    bool vibrates = false;
    bool visibleOnLockScreen = false;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// By the device's clock.
    DateTime fireTime;
};

/// The platform's service for local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(int32_t number, const Notification& notification) = 0;
    virtual void Cancel(int32_t number) = 0;
    virtual void CancelAll() = 0;
};

/// The desktop has no such service; this one keeps what would be shown, and shows nothing.
class RecordedNotifications : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    void Schedule(int32_t number, const Notification& notification) override { scheduled[number] = notification; }
    void Cancel(int32_t number) override { scheduled.erase(number); }
    void CancelAll() override { scheduled.clear(); }

    std::map<std::string, NotificationChannel> channels;
    std::map<int32_t, Notification> scheduled;
};

}  // namespace tarnvale
