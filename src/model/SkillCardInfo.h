#pragma once

#include <cstdint>
#include <memory>

namespace tarnvale {

struct SkillData;

/// One card of a side's pool or hand: it casts one skill of one hero.
struct SkillCardInfo : std::enable_shared_from_this<SkillCardInfo> {
    static constexpr uint32_t kKOStar = 0;

    uint32_t id = 0;       ///< Unique within one side's fight.
    uint32_t idMolin = 0;  ///< Unit id of the hero that casts it.
    uint32_t idSkill = 0;
    uint32_t uStar = 0;  ///< 1 to 3 for an active skill, kKOStar for the hero's knock-out skill.
    const SkillData* skilldata = nullptr;
    float fWidget = 0;  ///< Weight in the card AI's last decision.

    bool IsKOCard() const { return uStar == kKOStar; }
};

}  // namespace tarnvale
