/*
 * Gathers static helpers that the rest of the game calls one by one: random numbers, node lookup,
 * display text for numbers and times, clock conversion, text checks and area tests. The time
 * helpers work on whole seconds, some already shifted to local time and some not, so a caller must
 * know which kind it holds. The area tests on a node first move the point, or the corners, between
 * world and local space.
 */
#include "core/base/GobalFun.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "engine/scene/Node.h"

namespace tarnvale {
namespace {

using namespace Calendar;

constexpr uint32_t kShortenFrom = 100'000;
constexpr int32_t kChinaOffset = 8 * kSecondsPerHour;

// Midnight of 1970-01-01 in the device's zone, read off a clock in China.
int64_t ChinaOrigin() {
    // A device on UTC gives 28800 and one nine hours ahead gives -3600; in China the result is 0.
    return kChinaOffset - LocalOffsetAt(0);
}

std::string_view WithoutSign(std::string_view text) {
    // Only one sign is dropped, so "+-5" still fails the digit check.
    return text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
}

bool AllDigits(std::string_view text) {
    // Empty text passes, which is what lets IsUnsign accept ".5" and "5.".
    return text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

int32_t GobalFun::GetRandom(int32_t minval, int32_t maxval) {
    return Random::Rules().Range(minval, maxval);
}

void GobalFun::SetLayerRecursively(Node* parent, int32_t layer) {
    if (parent) parent->SetLayerRecursively(layer);
}

Node* GobalFun::FindChild(Node* tfRoot, std::string_view name) {
    // The root itself is tried first, and a null root comes back as null.
    return !tfRoot || tfRoot->Name() == name ? tfRoot : tfRoot->FindDescendant(name);
}

std::string GobalFun::FormatKFlag(uint32_t val) {
    return Format(val < kShortenFrom ? "{0}" : "{0:N0}", val);
}

std::string GobalFun::FormatKMT(uint64_t val) {
    if (val < kShortenFrom) return ToText(val);
    // 亿 is a hundred million and 万 ten thousand, and the division drops the rest: 1,234,567,890
    // gives 12亿 and 256,789 gives 25万.
    if (val >= 1'000'000'000) return Format("{0}亿", val / 100'000'000);
    return Format("{0:N0}万", val / 10'000);
}

uint32_t GobalFun::SimpleNumber(uint32_t uVal) {
    // Picks the largest unit that still leaves at least four leading digits: 123,456 stops at 100
    // and gives 123,400. Below 10,000 the unit falls to 1 and nothing changes; from 10,000,000 on
    // it stays at 10,000.
    uint32_t unit = 10'000;
    while (unit > 1 && uVal < unit * 1000) unit /= 10;
    return uVal - uVal % unit;
}

std::string GobalFun::FormatDiscountValueCN(uint32_t uValue) {
    // One 折 is a tenth of the price, counted here in hundredths. A value of 200 gives 500, shown
    // as 5折 or half price; 400 gives 250, shown as 2.5折; 300 gives 333, shown as 3.33折.
    const int32_t hundredths = FloatToInt(100.0f / static_cast<float>(uValue) * 1000.0f);
    if (hundredths % 100 == 0) return Format("{0}折", hundredths / 100);
    return Format(hundredths % 10 == 0 ? "{0:F1}折" : "{0:F2}折", static_cast<float>(hundredths) / 100.0f);
}

std::string GobalFun::GetVersion() {
    return Format("V {0}.{1}.{2}", 1, 1, 93);
}

bool GobalFun::ReadsChinese() {
    const std::string language = Device::LanguageName();
    // The short codes are compared whole, in any case, so that "cn" inside a longer name does not
    // count.
    const std::string lower = ToLower(language);
    return Contains(language, "zh-") || Contains(language, "Chinese") || lower == "zh" || lower == "cn" ||
           lower == "chinese";
}

// The flag alone chooses the form, whatever the device's language; callers ask for the short Latin one.
std::string GobalFun::FormatLeaveTime(uint32_t sec, bool bForceNotCN) {
    const uint32_t hours = sec / kSecondsPerHour;
    const uint32_t minutes = sec % kSecondsPerHour / kSecondsPerMinute;
    const uint32_t seconds = sec % kSecondsPerMinute;
    if (sec == 0) return "00:00";
    if (sec < kSecondsPerMinute) return Format(bForceNotCN ? "{0}s" : "{0}秒", seconds);
    if (sec < kSecondsPerHour) return Format(bForceNotCN ? "{0}:{1:D2}" : "{0}分{1:D2}秒", minutes, seconds);
    // 3725 seconds read 1:02:05 in the Latin form, but 1小时02分 in the Chinese one, which leaves the
    // seconds out.
    if (sec < kSecondsPerDay)
        return Format(bForceNotCN ? "{0}:{1:D2}:{2:D2}" : "{0}小时{1:D2}分", hours, minutes, seconds);
    return Format(bForceNotCN ? "{0}d {1}h" : "{0}天{1}小时", sec / kSecondsPerDay, hours % 24);
}

uint32_t GobalFun::GetLocalTime() {
    // A local clock reading in seconds, not a moment in UTC, so it must not be mixed with
    // NowSeconds.
    return static_cast<uint32_t>(NowSeconds() + LocalOffset());
}

std::string GobalFun::GetDateTime(uint32_t uTargetTime) {
    // No zone offset is added here, unlike GetTimeTextByPass, which goes through ToLocal.
    const DateTime date = DateTime::FromSeconds(uTargetTime);
    return DeviceShortDate(date) + " " + TimeOfDay(date);
}

std::string GobalFun::GetTimeTextByPass(int32_t nTime) {
    return DeviceShortDate(ToLocal(NowSeconds() - nTime));
}

DateTime GobalFun::ConvertIntDateTime(double d) {
    // Rounding down keeps the fraction positive before 0 as well: -0.25 becomes second -1 plus 750
    // milliseconds, and ConvertDateTimeInt adds them back to -0.25.
    const double whole = std::floor(d);
    DateTime date = DateTime::FromSeconds(ChinaOrigin() + Truncate<int64_t>(whole));
    date.millisecond = FloatToInt((d - whole) * 1000);
    return date;
}

double GobalFun::ConvertDateTimeInt(const DateTime& time) {
    return static_cast<double>(time.ToSeconds() - ChinaOrigin()) + time.millisecond / 1000.0;
}

bool GobalFun::IsNumeric(std::string_view value) {
    return IsUnsign(WithoutSign(value));
}

bool GobalFun::IsInt(std::string_view value) {
    // Only the characters count, not the size, so a number too long for int32_t passes too.
    return AllDigits(WithoutSign(value));
}

bool GobalFun::IsUnsign(std::string_view value) {
    const size_t point = value.find('.');
    // A second point lands in the fraction and fails there, as in "1.2.3".
    return AllDigits(value.substr(0, point)) && (point == value.npos || AllDigits(value.substr(point + 1)));
}

bool GobalFun::IsPointInFixCircle(Vec3 pos, Vec3 center, float radius) {
    return glm::distance(pos, center) <= radius;
}

bool GobalFun::IsPointInTransformFixFan(const Node* trans, Vec3 pos, float halfAngle, float radius) {
    if (!trans) return false;
    const Vec3 local = trans->InverseTransformPoint(pos);
    const float angle = AngleBetween(Normalized({local.x, 0, local.z}), kForward);
    // The radius limits the depth along local z, not the distance from the node; height plays no
    // part.
    return angle < halfAngle && local.z > 0 && local.z < radius;
}

bool GobalFun::IsPointInTransformFixRect(const Node* trans, Vec3 pos, float width, float radius) {
    if (!trans) return false;
    const Vec3 local = trans->InverseTransformPoint(pos);
    // The width counts to each side: 2 accepts x between -2 and 2.
    return std::abs(local.x) < width && local.z > 0 && local.z < radius;
}

bool GobalFun::IsPointInTransformFrontFixRect(const Node* trans, Vec3 pos, float width, float radius) {
    if (!trans) return false;
    // Here radius is the full extent from side to side and width the depth: 4 and 3 span x from -2
    // to 2 and z from 0 to 3.
    const float half = radius / 2;
    const auto corner = [trans](float x, float z) { return trans->TransformPoint({x, 0, z}); };
    return isInP4(corner(-half, 0), corner(-half, width), corner(half, width), corner(half, 0), pos);
}

bool GobalFun::isInP4(Vec3 A, Vec3 B, Vec3 C, Vec3 D, Vec3 P) {
    // The cross product for side DA serves as the reference for the other three sides, so the
    // corners may run either way round, but must follow the outline in order.
    const Vec3 normal = glm::cross(A - D, P - D);
    const auto sameSide = [&](Vec3 from, Vec3 to) { return glm::dot(normal, glm::cross(to - from, P - from)) >= 0; };
    return sameSide(A, B) && sameSide(B, C) && sameSide(C, D);
}

Vec3 GobalFun::Rotate(Vec3 source, Vec3 axis, float angle) {
    // Turns about an axis through the origin, so a position must be given relative to its pivot.
    return AngleAxis(angle, axis) * source;
}

}  // namespace tarnvale
