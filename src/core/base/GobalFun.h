#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/GameEnums.h"
#include "engine/base/Math.h"
#include "engine/host/Calendar.h"

namespace tarnvale {

class Node;

// Small helpers that every part of the game uses.
class GobalFun {
public:
    // minval <= result < maxval, from the game's own source; equal bounds give minval.
    static int32_t GetRandom(int32_t minval, int32_t maxval);
    // 0 for an index past 31.
    static constexpr uint32_t GetBitsMask(uint32_t idx) { return idx < 32 ? 1u << idx : 0; }
    static constexpr uint32_t GetFaceAndFrame(uint32_t uFrame, uint32_t uFace, uint32_t uFrameTimes) {
        return uFace | uFrame << 16 | uFrameTimes << 24;
    }
    // Unlike std::clamp these accept crossed bounds; the lower one wins.
    static constexpr float ClampF(float fVal, float fMin, float fMax) {
        return fVal < fMin ? fMin : (fVal > fMax ? fMax : fVal);
    }
    static constexpr int32_t ClampI(int32_t nVal, int32_t nMin, int32_t nMax) {
        return nVal < nMin ? nMin : (nVal > nMax ? nMax : nVal);
    }

    static void SetLayerRecursively(Node* parent, int32_t layer);
    // Depth first, beginning with the root itself.
    static Node* FindChild(Node* tfRoot, std::string_view name);

    // Thousands separators from 100,000 up.
    static std::string FormatKFlag(uint32_t val);
    // Chinese units of ten thousand and a hundred million.
    static std::string FormatKMT(uint64_t val);
    // Rounds down to about four significant digits.
    static uint32_t SimpleNumber(uint32_t uVal);
    static std::string FormatDiscountValueCN(uint32_t uValue);
    static std::string GetVersion();
    // A remaining time: "1:05:00" or "2d 3h" with bForceNotCN, else in Chinese units.
    static std::string FormatLeaveTime(uint32_t sec, bool bForceNotCN);
    // Whether the device's language is a Chinese one.
    static bool ReadsChinese();

    static constexpr uint32_t GetDaysFrom1970(uint32_t uTime) { return uTime / Calendar::kSecondsPerDay; }
    static constexpr uint32_t GetTodayLeaveSeconds(uint32_t uTime) {
        return Calendar::kSecondsPerDay - uTime % Calendar::kSecondsPerDay;
    }
    // The device's wall clock as seconds since 1970 of that clock.
    static uint32_t GetLocalTime();
    static std::string GetDateTime(uint32_t uTargetTime);
    // The local date nTime seconds ago.
    static std::string GetTimeTextByPass(int32_t nTime);
    // To and from the date in UTC+8, counting from 1970-01-01 00:00 of the device's zone.
    static DateTime ConvertIntDateTime(double d);
    static double ConvertDateTimeInt(const DateTime& time);

    // The empty text passes all three.
    static bool IsNumeric(std::string_view value);
    static bool IsInt(std::string_view value);
    static bool IsUnsign(std::string_view value);

    // Hit areas. A null node contains nothing.
    static bool IsPointInFixCircle(Vec3 pos, Vec3 center, float radius);
    // The radius bounds the forward coordinate, not the distance.
    static bool IsPointInTransformFixFan(const Node* trans, Vec3 pos, float halfAngle, float radius);
    // `width` is a half-width and `radius` the depth.
    static bool IsPointInTransformFixRect(const Node* trans, Vec3 pos, float width, float radius);
    // Here `width` is the depth and `radius` the full width.
    static bool IsPointInTransformFrontFixRect(const Node* trans, Vec3 pos, float width, float radius);
    static bool isInP4(Vec3 A, Vec3 B, Vec3 C, Vec3 D, Vec3 P);
    static Vec3 Rotate(Vec3 source, Vec3 axis, float angle);

    static constexpr bool isAdventureCopymap(_eActivityType type) {
        return type == eActivityTypeForbiddenLand || type == eActivityTypeAbyssLand;
    }
    static constexpr bool isActivityHasReverseTeam(_eActivityType type) {
        return type == eActivityTypeAbyssBestialTide;
    }
};

}  // namespace tarnvale
