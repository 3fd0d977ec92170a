/*
 * Schedules the idle reminders when the game pauses with a player loaded, and cancels them when it
 * regains focus. A flag for the near reminder and one for the far pair stop a repeated pause call
 * from queueing them again; a resume clears both. The sender registers its channel on first use
 * and gives reminders rising numbers, and fire times that fall at night move to the morning.
 */
#include "platform/notifications/NotificationManager.h"

#include <utility>

#include "core/app/GameApplication.h"

namespace tarnvale {
namespace {

constexpr const char* kChannelId = "channel_id";
constexpr int32_t kHighImportance = 4;

constexpr int32_t kFirstWakingHour = 10;
constexpr int32_t kFirstQuietHour = 21;
constexpr int32_t kHoursPastTheNight = 11;

DateTime Later(const DateTime& time, int64_t hours, int64_t seconds = 0) {
    return DateTime::FromSeconds(time.ToSeconds() + hours * Calendar::kSecondsPerHour + seconds);
}

}  // namespace

void AndroidNotificationSender::Init() {
    if (!std::exchange(_isInitialized, true)) ResetNotificationChannel();
}

void AndroidNotificationSender::ResetNotificationChannel() {
    _notificationId = kFirstNumber;
    _service->CancelAll();
    _service->RegisterChannel({.id = kChannelId,
                               .name = "Default Channel",
                               .description = "Generic notifications",
                               .importance = kHighImportance,
                               .showsBadge = true,
                               .lights = true,
                               .visibleOnLockScreen = true});
}

void AndroidNotificationSender::ReSendNotification() {
    if (_isInitialized && !_notificationInfos.empty()) ResetNotificationChannel();
}

void AndroidNotificationSender::SendNotification(const NotificationInfo& info) {
    // Must come first: the first call cancels everything scheduled and restarts the numbers, which
    // would wipe out this reminder if it ran later.
    Init();
    _notificationInfos.push_back(info);
    const int32_t number = _notificationId++;
    _service->Cancel(number);
    _service->Schedule(number, {kChannelId, info.title, info.text, info.smallIcon, info.largeIcon,
                                NotificationSender::GetNotificationTime(info)});
}

DateTime NotificationSender::GetNotificationTime(const NotificationInfo& info) {
    DateTime time =
        Later(Calendar::LocalNow(), info.day * 24 + info.hour, info.minute * Calendar::kSecondsPerMinute + info.second);
    // Minutes are kept: 22:30 becomes 09:30 here and 10:30 on the next line, while 03:20 skips
    // this step and gains seven hours to reach 10:20.
    if (time.hour >= kFirstQuietHour) time = Later(time, kHoursPastTheNight);
    return time.hour < kFirstWakingHour ? Later(time, kFirstWakingHour - time.hour) : time;
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (!LocalPlayer()) return;
    isPause = paused;
    // Cleared so that the next pause can remind again; the two calls below do nothing on a resume.
    if (!paused) isSendNearNotify = isSendFarNotify = false;
    JudgeNearNotify();
    JudgeFarNotify();
}

void NotificationManager::OnApplicationFocus(bool focused) {
    if (focused && LocalPlayer()) ReSendNotification();
}

void NotificationManager::JudgeNearNotify() {
    if (isPause && !std::exchange(isSendNearNotify, true)) Remind(0, 4);
}

void NotificationManager::JudgeFarNotify() {
    // The pause test stands first, so a resume leaves the flag unset.
    if (!isPause || std::exchange(isSendFarNotify, true)) return;
    Remind(1, 0);
    Remind(3, 0);
}

void NotificationManager::Remind(int32_t days, int32_t hours) {
    SendNotification({GetNotifyTitle(), GetNotifyContext(), days, hours, 0, 0, "icon_large", {}});
}

}  // namespace tarnvale
