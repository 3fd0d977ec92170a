#pragma once

#include <cstdint>

#include "battle/IMolin.h"
#include "data/RoleAttr.h"

namespace tarnvale {

/// A summoned unit: it copies another unit's attributes, adds a fixed row, and may live only for a time.
class PetMolin : public IMolin {
public:
    /// With `copyFrom` the pet takes that unit's attributes and skills, else the summoner's attributes.
    PetMolin(IRole* owner, IMolin* summoner, IMolin* copyFrom);

    using IMolin::Create;
    /// `uLifeTime` is in milliseconds; 0 is unlimited.
    bool Create(uint32_t id, uint32_t idFixAttr, uint32_t uLifeTime);
    bool IsPetMolin() const override { return true; }
    IMolin* GetSummoner() const { return _summoner; }

    bool isSkillUnlcok(_eMolinSkillType type) const override;
    uint32_t GetNormalSkillId() const override;
    uint32_t GetActiveSkillId(uint32_t idx, uint32_t uStar) const override;
    uint32_t GetKOSkillId() const override;

    uint32_t RecalaculateAttr(bool bTip = false, uint32_t uIngoreFlag = 0, bool bFetters = false) override;
    void OnDead() override;
    void Process(float dt) override;

    UnitRef _summoner;
    UnitRef _copyFrom;
    RoleAttr _attrBaseFrom;
    uint32_t _idFixAttr = 0;
    float _fLifeTimeLeave = 0;     ///< Seconds; 0 is unlimited.
    float _fDestoryLeaveTime = 0;  ///< Seconds until the dead pet's model goes; 0 while it is not dying.
};

}  // namespace tarnvale
