/*
 * Turns counts of seconds since 1970 into calendar dates and back, and tells the current time.
 * Clock readings go through NowMilliseconds and zone offsets through LocalOffsetAt, so a
 * replacement set for either reaches the functions built on them. Local dates come from adding the
 * offset to the count and splitting the sum as if it were UTC. The replacements are plain globals
 * without a lock, so set them before other threads read them.
 */
#include "engine/host/Calendar.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace tarnvale {
namespace {

namespace chrono = std::chrono;

std::function<int64_t()> g_clock;
std::optional<int32_t> g_localOffset;
std::string g_dateLocale;

// Counts on from the first of the month, so a day past the month's end rolls over: 2024, 2, 30
// gives 1 March 2024. The month itself must be 1 to 12.
chrono::sys_days DayOf(int32_t year, int32_t month, int32_t day) {
    return chrono::sys_days(chrono::year(year) / month / 1) + chrono::days(day - 1);
}

DateTime FromMilliseconds(int64_t milliseconds) {
    // Rounds down rather than toward zero, which keeps the remainder within 0 to 999 before 1970
    // too: -1 gives second -1 and millisecond 999.
    const auto seconds = chrono::floor<chrono::seconds>(chrono::milliseconds(milliseconds)).count();
    DateTime date = DateTime::FromSeconds(seconds);
    date.millisecond = static_cast<int32_t>(milliseconds - seconds * 1000);
    return date;
}

}  // namespace

DateTime DateTime::FromSeconds(int64_t seconds) {
    const chrono::sys_seconds moment{chrono::seconds(seconds)};
    // Rounding down also serves times before 1970: -1 belongs to the midnight of 1969-12-31 and
    // leaves 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int32_t>(static_cast<unsigned>(date.month())),
            .day = static_cast<int32_t>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int32_t>(time.hours().count()),
            .minute = static_cast<int32_t>(time.minutes().count()),
            .second = static_cast<int32_t>(time.seconds().count())};
}

// The time is added as durations, so hour 24 gives the next day's midnight. The millisecond is
// dropped.
int64_t DateTime::ToSeconds() const {
    const chrono::sys_seconds moment =
        DayOf(year, month, day) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return moment.time_since_epoch().count();
}

int32_t DateTime::DayOfWeek() const {
    return static_cast<int32_t>(chrono::weekday(DayOf(year, month, day)).c_encoding());
}

int32_t DateTime::DayOfYear() const {
    return static_cast<int32_t>((DayOf(year, month, day) - DayOf(year, 1, 1)).count()) + 1;
}

namespace Calendar {

int64_t NowMilliseconds() {
    if (g_clock) return g_clock();
    return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

int64_t NowSeconds() {
    return NowMilliseconds() / 1000;
}

DateTime UtcNow() {
    return FromMilliseconds(NowMilliseconds());
}

DateTime LocalNow() {
    return FromMilliseconds(NowMilliseconds() + int64_t{LocalOffset()} * 1000);
}

int32_t LocalOffset() {
    return LocalOffsetAt(NowSeconds());
}

int32_t LocalOffsetAt(int64_t seconds) {
    // A set offset holds for every moment alike; the system's own varies with the moment, daylight
    // saving included.
    if (g_localOffset) return *g_localOffset;
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int32_t>(local.tm_gmtoff) : 0;
}

// Uses the offset of the given moment, not today's, so a summer time read in winter keeps its
// summer hour.
DateTime ToLocal(int64_t seconds) {
    return DateTime::FromSeconds(seconds + LocalOffsetAt(seconds));
}

int32_t DaysInMonth(int32_t year, int32_t month) {
    return static_cast<int32_t>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::string ShortDate(const DateTime& date) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string TimeOfDay(const DateTime& date) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", date.hour, date.minute, date.second);
    return text;
}

std::string DeviceShortDate(const DateTime& date) {
    std::tm fields{};
    // std::tm counts years from 1900, and months and days of the year from 0: 2024-03-01 becomes
    // 124, 2 and 60.
    fields.tm_year = date.year - 1900;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_wday = date.DayOfWeek();
    fields.tm_yday = date.DayOfYear() - 1;
    std::ostringstream text;
    try {
        text.imbue(std::locale(g_dateLocale.c_str()));
    } catch (const std::runtime_error&) {
        // An environment that names a locale the machine lacks writes dates as the C locale does.
        text.imbue(std::locale::classic());
    }
    text << std::put_time(&fields, "%x");
    return text.str();
}

void SetDateLocale(std::string name) {
    g_dateLocale = std::move(name);
}

void SetClock(std::function<int64_t()> nowMilliseconds) {
    g_clock = std::move(nowMilliseconds);
}

void SetLocalOffset(std::optional<int32_t> seconds) {
    g_localOffset = seconds;
}

}  // namespace Calendar
}  // namespace tarnvale
