/*
 * Turns chances into random decisions and wide or fractional results into 32-bit amounts, and
 * gives null-tolerant access to the running battle. The functions keep no state and can be called
 * in any order.
 */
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

template <class Real>
bool DrawsBelow(Real chance, int32_t parts) {
    // With a double chance of 0.29, draw 29 gives exactly 0.29 and loses. As a float it would come
    // out slightly smaller and win.
    return static_cast<Real>(GobalFun::GetRandom(0, parts)) / static_cast<Real>(parts) < chance;
}

}  // namespace

bool RollPercent(float chance) {
    return DrawsBelow(chance, 100);
}

bool RollPercent(double chance) {
    return DrawsBelow(chance, 100);
}

bool RollFineOrCertain(float chance) {
    return chance == 0 || DrawsBelow(chance, kTenThousand);
}

bool RollFineOrCertain(double chance) {
    return chance == 0 || DrawsBelow(chance, kTenThousand);
}

bool RollTenThousandths(double chance) {
    // Unlike `RollFineOrCertain`, a chance of 0 still takes a draw.
    return GobalFun::GetRandom(0, kTenThousand) < (chance == 0 ? kTenThousand : chance);
}

int32_t ToAmount(double value) {
    // NaN passes through `clamp` unchanged, and casting it to an integer is undefined.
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
