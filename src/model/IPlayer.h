#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "data/RoleAttr.h"
#include "engine/scene/Handle.h"
#include "model/IRole.h"

namespace tarnvale {

class AnimCallback;
class Molin;
struct _stRoleInfo;

/// A side built from a role's record: the local player, an arena opponent or a robot. It owns the role's heroes, the
/// invisible caster of its god weapon and relics, and the avatar that walks the dungeon.
class IPlayer : public IRole {
public:
    IPlayer();
    ~IPlayer() override;

    /// The record is shared with the caller, not copied.
    virtual bool Create(std::shared_ptr<_stRoleInfo> info);
    bool Initialize() override;
    void Destory() override;
    void LeaveFighting() override;
    void Thinking() override;

    // --- The record.
    std::string GetName() const override;
    void SetName(const std::string& name);
    std::string GetPFKey() const;
    void SetPFKey(const std::string& key);
    uint32_t GetLevel() const override;
    uint32_t GetRoleId() const;
    _stRoleInfo* GetRoleInfo() const { return _stPlayerBase.get(); }
    _stRoleInfo* GetRoleinfo() const { return GetRoleInfo(); }
    bool IsRobot() const override;
    const _stRobotTeamFix* GetRobotFix() const override { return _robotFix.get(); }

    // --- What the role gives its heroes.
    void ResetInbornAttr();
    void ResetGodEquipmentAttr();
    std::vector<uint32_t> GetInbornStatusList() const override;
    const RoleAttr* GetInbornAttr() const override { return &_attrInborn; }
    std::optional<RoleAttr> GetGodEquipmentAttr(uint32_t idM) const override;
    uint32_t GetGodEquipmentSkillId() const override;
    /// The skill of a god weapon at the level the role has raised it to; 0 when it is not activated.
    uint32_t GetGodEquipmentSkillOfType(uint32_t type) const;
    virtual uint32_t getCurrentInstallGodWeaponType() const;
    bool IsInSoulResonance(uint32_t idM) const override;
    uint32_t GetSoulResonanceLevel() const override;
    std::vector<uint32_t> GetFettersInfo_in(const UnitList& listTeam, uint32_t& idxFetters) const override;
    VirtualMolin* GetVirtualMolin() const override { return _vmControl.get(); }
    VirtualMolin* GetVirtualMolinControl() const { return _vmControl.get(); }

    // --- Owned heroes.
    Molin* GetMolin(uint32_t id) const;
    Molin* GetMolinByMolinDataId(uint32_t id) const;
    bool HasMolin(uint32_t idMolinData) const { return GetMolinByMolinDataId(idMolinData) != nullptr; }
    uint32_t GetMolinAmount() const { return static_cast<uint32_t>(_listMolin.size()); }
    Molin* GetMolinByIdx(uint32_t idx) const;
    uint32_t GetMolinTypeAmount() const;
    uint32_t GetMolinAmountByLevelCondition(uint32_t uLev) const;
    /// A deleted hero stays in the current team until the next SetGameActivity.
    virtual void DeleteMolin(uint32_t id);

    /// Makes the activity's defence team the current team.
    virtual void SetGameActivity(_eActivityType activity, uint32_t uExtData = 0);
    _eActivityType getCurrentGameMode() const { return _currentActivity; }

    // --- The avatar.
    virtual Molin* GetExploreAvater() const { return GetMolinByIdx(0); }
    virtual void CreateModel(Node* root);
    void DestoryAvater();
    virtual void PlayAnim(_eMolinAnim anim, bool bForce = false);
    /// The node that the model was put under; none without a model.
    virtual Node* GetTransform() const;
    virtual void SetPosition(const Vec3& pos);
    virtual Vec3 GetPosition() const;
    virtual void SetRotation(const Vec3& euler);

    std::shared_ptr<_stRoleInfo> _stPlayerBase;
    std::unique_ptr<const _stRobotTeamFix> _robotFix;  ///< Only a robot has one.
    std::vector<std::shared_ptr<Molin>> _listMolin;
    std::shared_ptr<VirtualMolin> _vmControl;
    RoleAttr _attrInborn;
    _eActivityType _currentActivity = eActivityTypePVP;
    std::array<RoleAttr, 9> _attrGodEquipment;  ///< By god equipment type; entry 0 stays empty.
    Handle<Node> _objModel;
    Handle<AnimCallback> _animCallback;
};

}  // namespace tarnvale
