#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/notifications/NotificationService.h"

namespace tarnvale {

/// A reminder and its delay.
struct NotificationInfo {
    std::string title;
    std::string text;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    std::string smallIcon;
    std::string largeIcon;
};

/// Schedules numbered reminders with the platform's service.
class AndroidNotificationSender : public Component {
public:
    explicit AndroidNotificationSender(std::shared_ptr<NotificationService> service) : _service(std::move(service)) {}

    virtual void Initialize() { Init(); }
    /// Cancels every reminder and starts the numbers again.
    void ResetNotificationChannel();
    /// Despite its name it only cancels, and only if something was sent in this run.
    void ReSendNotification();
    void SendNotification(const NotificationInfo& info);

private:
    static constexpr int32_t kFirstNumber = 19991;

    void Init();

    std::shared_ptr<NotificationService> _service;
    bool _isInitialized = false;
    std::vector<NotificationInfo> _notificationInfos;
    int32_t _notificationId = kFirstNumber;
};

class NotificationSender : public AndroidNotificationSender {
public:
    using AndroidNotificationSender::AndroidNotificationSender;

    /// The local time after the delay, moved to between 10:00 and 20:59.
    static DateTime GetNotificationTime(const NotificationInfo& info);
};

/// Reminds a player who left the game paused of the idle rewards: after four hours, a day and three days.
class NotificationManager : public NotificationSender {
public:
    using NotificationSender::NotificationSender;

    void OnCreate() override { Initialize(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    static std::string GetNotifyTitle() { return "挂机收益"; }
    static std::string GetNotifyContext() { return "英雄们从Morvath凯旋而归,带回了大量的奖励!"; }

private:
    void JudgeNearNotify();
    void JudgeFarNotify();
    void Remind(int32_t days, int32_t hours);

    bool isPause = false;
    bool isSendNearNotify = false;
    bool isSendFarNotify = false;
};

}  // namespace tarnvale
