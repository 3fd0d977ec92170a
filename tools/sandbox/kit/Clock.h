#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/host/Calendar.h"

namespace tarnvale::sandbox {

// The server's time in seconds since 1970. Safe from any thread.
class Clock {
public:
    Clock(std::optional<uint32_t> start, bool manual) : _manual(manual) {
        _offset = (start ? *start : MachineTime()) - Elapsed();
    }

    uint32_t Now() const { return static_cast<uint32_t>(_offset + Elapsed()); }
    void Advance(double seconds) { _offset += seconds; }
    void CatchUpWith(uint32_t time) {
        if (const uint32_t now = Now(); now < time) Advance(time - now);
    }

private:
    static double MachineTime() {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    double Elapsed() const { return _manual ? 0 : MachineTime(); }

    const bool _manual;
    std::atomic<double> _offset;
};

// The game counts days in UTC+8 and weeks from Monday.
inline constexpr uint32_t kZoneOffset = 8 * Calendar::kSecondsPerHour;

constexpr uint32_t DayOf(uint32_t time) {
    return (time + kZoneOffset) / Calendar::kSecondsPerDay;
}
constexpr uint32_t WeekOf(uint32_t time) {
    return (DayOf(time) + 3) / 7;
}  // 1970 began on a Thursday
inline DateTime DateOf(uint32_t time) {
    return DateTime::FromSeconds(time + kZoneOffset);
}

// What begins between two times on different days. However long the gap, it counts as one change.
struct DayChange {
    DayChange(uint32_t from, uint32_t to)
        : from(from),
          newWeek(WeekOf(from) != WeekOf(to)),
          newMonth(DateOf(from).month != DateOf(to).month || DateOf(from).year != DateOf(to).year) {}

    uint32_t from;
    bool newWeek;
    bool newMonth;
};

}  // namespace tarnvale::sandbox
