#include "battle/BattleRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/GameApplication.h"
#include "core/base/AudioManager.h"
#include "core/base/GobalFun.h"

namespace tarnvale {

namespace {
constexpr int64_t kLargestAmount = std::numeric_limits<int32_t>::max();
}

bool RollPercent(float chance) {
    return static_cast<float>(GobalFun::GetRandom(0, 100)) / 100 < chance;
}

bool RollFineOrCertain(float chance) {
    return chance == 0 || static_cast<float>(GobalFun::GetRandom(0, kTenThousand)) / kTenThousand < chance;
}

bool RollTenThousandths(float chance) {
    return static_cast<float>(GobalFun::GetRandom(0, kTenThousand)) < (chance == 0 ? kTenThousand : chance);
}

int32_t ToAmount(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::clamp<double>(value, -kLargestAmount, kLargestAmount));
}

int32_t ClampAmount(int64_t value) {
    return static_cast<int32_t>(std::clamp(value, -kLargestAmount, kLargestAmount));
}

GameBattle* CurrentBattle() {
    const GameApplication* app = GameApplication::Existing();
    return app ? app->GetGameBattle() : nullptr;
}

void PlaySkillSound(const std::string& name) {
    if (!name.empty()) Audio()->Play(AudioEffect, "skill/" + name);
}

}  // namespace tarnvale
