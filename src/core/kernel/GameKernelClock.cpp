/*
 * Works out dates and countdowns from one clock: the server time of the last heartbeat plus the
 * local seconds counted since. Calendar fields are read after a shift of eight hours, but end
 * times are returned as unshifted seconds, so they can be compared with GetServerTime directly.
 * Ages in weeks and days count from 1. The methods only read the kernel's state.
 */
#include <algorithm>

#include "core/app/GameApplication.h"
#include "core/kernel/GameKernel.h"
#include "engine/base/Math.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

// Unsigned throughout: the server counts days and weeks in wrapping 32-bit arithmetic.
constexpr uint32_t kDay = Calendar::kSecondsPerDay;
constexpr uint32_t kWeek = Calendar::kSecondsPerWeek;
constexpr uint32_t kServerZoneOffset = 8 * Calendar::kSecondsPerHour;
// 1970 began on a Thursday, three days into its week.
constexpr uint32_t kWeekOffset = 3 * kDay + kServerZoneOffset;
// How long the local clock is trusted without a heartbeat.
constexpr float kMaxLocalSeconds = 30000;

// The answer runs from 1 to kWeek: at Monday 00:00 it is a whole week, not 0.
uint32_t SecondsLeftInWeek(uint32_t time) {
    return kWeek - (time + kWeekOffset) % kWeek;
}

}  // namespace

uint32_t GameKernel::GetServerTime(bool bClamp) const {
    // When clamped, the clock stands still after 30000 seconds without a heartbeat.
    const float local = bClamp ? std::min(_fPassTimeFromLastFeel, kMaxLocalSeconds) : _fPassTimeFromLastFeel;
    return _uLastServerFeelTime + FloatToUInt(local);
}

DateTime GameKernel::GetServerDateTime() const {
    // Widened to 64 bits first, so that adding the offset cannot wrap.
    return DateTime::FromSeconds(int64_t{GetServerTime()} + kServerZoneOffset);
}

std::string GameKernel::GetServerDateTimeString() const {
    const DateTime now = GetServerDateTime();
    return Calendar::ShortDate(now) + " " + Calendar::TimeOfDay(now);
}

uint32_t GameKernel::GetWeekDay() const {
    return GetServerDateTime().DayOfWeek();
}

uint32_t GameKernel::GetMonthDay() const {
    return GetServerDateTime().day;
}

uint32_t GameKernel::GetServerTodayEndTime() const {
    const DateTime now = GetServerDateTime();
    const uint32_t sinceMidnight =
        now.hour * Calendar::kSecondsPerHour + now.minute * Calendar::kSecondsPerMinute + now.second;
    return GetServerTime() - sinceMidnight + kDay;
}

uint32_t GameKernel::GetServerMonthEndTime() const {
    const DateTime now = GetServerDateTime();
    // On the 28th of a 30-day month this adds two days to the end of today; on the last day it
    // adds none.
    return (Calendar::DaysInMonth(now.year, now.month) - now.day) * kDay + GetServerTodayEndTime();
}

uint32_t GameKernel::GetMonthEndLeaveTime() const {
    return GetServerMonthEndTime() - GetServerTime();
}

uint32_t GameKernel::GetWeekEndLeaveTime() const {
    return SecondsLeftInWeek(GetServerTime());
}

uint32_t GameKernel::GetOpenWeeks() const {
    const uint32_t age = GetServerTime() - _uServerBornTime;
    const uint32_t firstWeek = SecondsLeftInWeek(_uServerBornTime);
    // Weeks turn on Mondays. For a server born on Saturday at 00:00, week 2 starts after two days
    // and week 3 seven days later.
    return age < firstWeek ? 1 : (age - firstWeek) / kWeek + 2;
}

uint32_t GameKernel::GetServerDays() const {
    return (GetServerTime() - _uServerBornTime / kDay * kDay + kServerZoneOffset) / kDay + 1;
}

uint32_t GameKernel::GetPlayerDays() const {
    const Player* player = LocalPlayer();
    // 0 means that there is no player, since the count itself starts at 1.
    if (!player) return 0;
    const uint32_t created = player->GetPlayerData()->uRoleCreateTime;
    return (GetServerTime() + _uServerBornTime % kDay - created + kServerZoneOffset) / kDay + 1;
}

uint32_t GameKernel::GetServerUpdateForceExitLeaveSeconds() const {
    const uint32_t now = GetServerTime();
    // A deadline that has passed gives 0 instead of wrapping around.
    return _uSevrerUpdateForceExitTimes >= now ? _uSevrerUpdateForceExitTimes - now : 0;
}

}  // namespace tarnvale
