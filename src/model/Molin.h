#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/IMolin.h"

namespace tarnvale {

class Item;
struct _stMolinInfo;

/// Sources that a recalculation can be told to leave out.
enum _eAttrIgnoreFlag : uint32_t {
    eAttrIgnoreEquipment = 2,
    eAttrIgnoreRelics = 4,
    eAttrIgnoreGodEquipment = 8,
    eAttrIgnoreStatuses = 16,
};

/// A hero that a role owns: a battle unit with a server record, equipment and relics.
class Molin : public IMolin {
public:
    /// Asks hasBetterEquipment and hasBetterRelicEquipment about every slot.
    static constexpr int32_t kAnySlot = 2147483647;

    explicit Molin(IRole* owner);
    ~Molin() override;

    using IMolin::Create;
    /// The record is shared with the role's; false when its hero has no table row.
    bool Create(std::shared_ptr<_stMolinInfo> info);
    _stMolinInfo* GetInfo() const { return _info.get(); }

    /// The record's level, or the soul resonance level when that is higher.
    uint32_t GetLevel() const override;
    void SetLevel(uint32_t uLev);
    uint32_t GetStepLev() const override;
    bool IsInSoulResonance() const override;
    bool isCanForMaterial() const override;

    int32_t AddHp(int32_t hp, IGameUnit* maker) override;
    void SetHpPercent(float percent) override;

    // --- Attributes and power.
    uint32_t RecalaculateAttr(bool bTip = false, uint32_t uIngoreFlag = 0, bool bFetters = false) override;
    /// Rebuilds the final attributes and answers the extra power of the worn items.
    uint32_t RecalaculateAttr_in(bool bStatusLike, uint32_t uIngoreFlag, bool bFetters);
    void ResetInbornRemainsRuneStatus() override;

    // --- Skills.
    uint32_t GetSkillLevel(_eMolinSkillType type) const;
    bool isSkillUnlcok(_eMolinSkillType type) const override;
    uint32_t GetNormalSkillId() const override;
    uint32_t GetActiveSkillId(uint32_t idx, uint32_t uStar) const override;
    uint32_t GetActiveSkillStars() const override;
    uint32_t GetKOSkillId() const override;
    uint32_t GetPassiveSkillId(uint32_t idx) const override;
    uint32_t GetRelicEquipmentPassiveSkill(uint32_t idxRelicEquipment) const override;
    uint32_t GetGodEquipmentPassiveSkill(uint32_t uGEType) const override;
    virtual void InitSkill() {}

    // --- Worn items. A slot out of range reads as empty and takes nothing.
    virtual void InitEquipment();
    virtual void InitRelicEquipment();
    Item* GetEquipment(uint32_t type) const;
    Item* GetRelicEquipment(uint32_t type) const;
    void SetEquipment(uint32_t type, Item* item);
    void SetRelicEquipment(uint32_t type, Item* item);
    /// The worn equipment or relic with that instance id.
    Item* GetEquipmentById(uint32_t id) const;
    /// Whether the local player's backpack holds something better for the slot.
    bool hasBetterEquipment(int32_t index = kAnySlot);
    bool hasBetterRelicEquipment(int32_t index = kAnySlot);

    std::shared_ptr<_stMolinInfo> _info;
    std::array<std::shared_ptr<Item>, 4> _arrEquip;
    std::array<std::shared_ptr<Item>, 2> _arrRelicEquipment;

private:
    uint32_t SkillIdOf(_eMolinSkillType type, uint32_t uStar) const;
    uint32_t AddWornAttr(RoleAttr& added, uint32_t uIngoreFlag) const;
    void AddOwnStatusAttr(RoleAttr& added, bool bStatusLike, bool bFetters) const;
    float GrowthFactor() const;
    void ApplyRobotFix();
};

}  // namespace tarnvale
