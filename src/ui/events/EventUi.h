#pragma once

#include "ui/events/Destinations.h"
#include "ui/framework/ServerDay.h"
#include "ui/framework/Ui.h"

// What the windows of missions and events share.
namespace tarnvale {

inline constexpr uint32_t kDaysPerWeek = Calendar::kSecondsPerWeek / Calendar::kSecondsPerDay;
/// How many slots a row has for its reward.
inline constexpr size_t kRewardSlots = 5;
/// Count-downs are rewritten once in this many rendered frames.
inline constexpr uint32_t kFramesPerCountDown = 10;

/// The local player's record, or null.
inline const _stPlayerData* LocalRecord() {
    return LocalPlayer() ? LocalPlayer()->GetPlayerData() : nullptr;
}

inline void FillBar(const Node* parent, std::string_view bar, uint32_t value, uint32_t goal) {
    parent->Require<Image>(bar)->SetFillAmount(static_cast<float>(value) / static_cast<float>(goal));
}

}  // namespace tarnvale
