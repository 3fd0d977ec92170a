#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarnvale {

// A date and time of the Gregorian calendar, in no particular zone.
struct DateTime {
    int32_t year = 1970;
    int32_t month = 1;  // 1 to 12
    int32_t day = 1;    // 1 to 31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;

    // The date that many seconds after 1970-01-01 00:00:00.
    static DateTime FromSeconds(int64_t seconds);
    int64_t ToSeconds() const;
    // Sunday is 0.
    int32_t DayOfWeek() const;
    // The first of January is 1.
    int32_t DayOfYear() const;

    bool operator==(const DateTime&) const = default;
};

// The device's wall clock and time zone. Tests and the pilot replace both.
namespace Calendar {

constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kSecondsPerHour = 3600;
constexpr int32_t kSecondsPerDay = 86400;
constexpr int32_t kSecondsPerWeek = 604800;

// Time since 1970-01-01 00:00 UTC.
int64_t NowMilliseconds();
int64_t NowSeconds();
DateTime UtcNow();
DateTime LocalNow();
// Seconds that the device's zone is ahead of UTC, now or at the given time.
int32_t LocalOffset();
int32_t LocalOffsetAt(int64_t seconds);
DateTime ToLocal(int64_t seconds);

int32_t DaysInMonth(int32_t year, int32_t month);
// "2026-03-07"
std::string ShortDate(const DateTime& date);
// "09:05:00"
std::string TimeOfDay(const DateTime& date);
// The date as the device's locale writes it short: "03/01/24" in the plain C locale.
std::string DeviceShortDate(const DateTime& date);
// Names the locale of DeviceShortDate; an empty name returns to the environment's.
void SetDateLocale(std::string name);

// An empty function or offset returns to the device's own.
void SetClock(std::function<int64_t()> nowMilliseconds);
void SetLocalOffset(std::optional<int32_t> seconds);

}  // namespace Calendar
}  // namespace tarnvale
