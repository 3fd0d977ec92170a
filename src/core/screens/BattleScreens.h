#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/screens/Screen.h"

namespace tarnvale {

class IMolin;
class IRole;
class Item;
class Player;
struct SkillCardInfo;
struct _stRoleInfo;

// The window of a running fight.
class BattleScreen : public Screen<BattleScreen> {
public:
    // Whether every hit deals exactly one point.
    virtual bool IsOneBloodMode() { return false; }
    virtual void OnClickGodWeapon() {}
    virtual void OnClickUseSkillCard(SkillCardInfo* card, bool bForceLearn = false) {}
    virtual void OnEnergyChange(uint32_t uBefore, uint32_t uAfter) {}
    virtual void OnSpawnKOSkill(uint32_t idM, uint32_t idKOSkill) {}
    virtual void OnSpawnNewSkillCard(SkillCardInfo* card) {}
    virtual void OnHeroDeadClearCard(int32_t idx) {}
    virtual void OnResetCardPool() {}
    virtual void OnRemainsEffect(uint32_t idItem) {}
    virtual void OnLeaveBattleScene() {}
};

// The choice of a team before a fight.
class SelectTeamScreen : public Screen<SelectTeamScreen> {
public:
    virtual void OnClickBack(bool bHandClick) {}
    virtual void OnClickFight() {}
    virtual void OnChallengeCallback() {}
    virtual void OnSweepCallback() {}
    virtual void OnCopymapEnter() {}
    virtual void OnCampaignChallengeLose() {}
    // The standing point chosen for the unit; negative when there is no choice to ask.
    virtual int32_t GetBattlePositionIndex(IMolin* m, bool bTagDirect) { return -1; }
};

// The result of a fight.
class BattleResultScreen : public Screen<BattleResultScreen> {
public:
    virtual void ShowRewardResult(const std::vector<std::shared_ptr<Item>>& listItem, bool bWin, int32_t nScoreChange,
                                  int32_t nRankChange) {}
    // Marks the coming result as that of a fight left by hand.
    virtual void SetHandExitFlag() {}
};

// The statistics of the last fights.
class BattleResultAnalysisScreen : public Screen<BattleResultAnalysisScreen> {
public:
    virtual void AddLastBattleData(Player* me, IRole* target, bool bWin, float fTime) {}
    virtual void ClearLogData() {}
};

// The arena and the peak arena.
class PvpScreen : public Screen<PvpScreen> {
public:
    // The log line being avenged, 0 in an ordinary fight.
    virtual uint32_t GetRevengeLogId() { return 0; }
    virtual void OnKillTargetCallback(uint32_t idTarget) {}
    // True when the profile is the one the window was waiting for.
    virtual bool OnReachChallengeTargetInfo(const std::shared_ptr<_stRoleInfo>& info) { return false; }
    virtual bool OnReachPeakPVPTargetInfo(const std::shared_ptr<_stRoleInfo>& info) { return false; }
    virtual void SetPVPRecordNew() {}
};

// The expedition.
class ExpeditionScreen : public Screen<ExpeditionScreen> {
public:
    virtual void CheckExpeditionTargetInfo() {}
};

}  // namespace tarnvale
