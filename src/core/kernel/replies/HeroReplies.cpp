// Heroes, summons, dispatch missions and equipment.

#include "core/kernel/replies/Reply.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/MolinMissionConfig.h"
#include "model/Molin.h"

namespace tarnvale::replies {
namespace {

// Applies server replies about heroes, summons, dispatch missions and equipment, mostly by
// forwarding the fields to the player model. Money usually arrives as a new balance and not as a
// gain, so a handler that shows gains has to compare before it stores. In the same way, the state
// of a hero is copied before an upgrade changes it. Items used up by equipment work are deleted
// from the backpack by the ids in the reply's list. Two replies do their work in the reward step,
// because what they show depends on the rewards.
constexpr uint32_t kOperatorSummon = 1000000;

// The money that a summon pays out for the heroes it dismisses at once.
uint32_t SummonMaterial() {
    // The first entry of the configured list decides the money type, and an empty list gives 0.
    // UpdateSummonMoney and MolinSummonBySoulStone both rely on it to know which balance uData4
    // holds.
    const auto& materials = Tables()->GetMolinConfig()->_listMolinDecomposeMaterial;
    return materials.empty() ? 0 : materials.front().uKey1.GetVal();
}

// Both gains are measured against the balances before either is set, also when the material is the hero coin.
void UpdateSummonMoney(Reply& r) {
    const uint32_t material = SummonMaterial();
    const auto gainOf = [&](uint32_t type, uint32_t balance) {
        // The unsigned difference becomes signed, so a balance going from 300 to 250 gives -50 and
        // is not mistaken for a huge gain.
        return static_cast<int32_t>(balance - r.player.GetMoney(type));
    };
    const int32_t gainMaterial = gainOf(material, r.msg.uData4);
    const int32_t gainCoin = gainOf(eMoneyMolinCoin, r.msg.uData5);
    r.SetMoney(material, r.msg.uData4);
    r.SetMoney(eMoneyMolinCoin, r.msg.uData5);
    ItemList gains;
    // Only increases are shown. If both balances fell or stayed level, the list remains empty and
    // the window is not touched.
    if (gainMaterial > 0) gains.push_back(Item::ForDisplay(material, gainMaterial));
    if (gainCoin > 0) gains.push_back(Item::ForDisplay(eMoneyMolinCoin, gainCoin));
    if (!gains.empty()) Screens().SpinResult().SetShowItemResult(gains, GameTxt(eGTDHeroResetGetTipTitle));
    Screens().Help().OnSpinHero();
}

void MolinSummon(Reply& r) {
    // An operator's summon returns here, so the balance fields of such a reply are not read.
    if (r.msg.idRole == kOperatorSummon) return r.player.OnSummonByGM(r.msg.listMolin);
    r.player.OnSummon(r.msg.idRole, r.msg.listMolin);
    UpdateSummonMoney(r);
}

void MolinSpinSetRace(Reply& r) {
    r.data.ucSpinCurrentRace = r.msg.idRole;
    r.SetDiamonds(r.msg.uData1);
}

void MolinSpin(Reply& r) {
    r.player.OnSpin(r.msg.idRole, r.msg.listMolin, r.msg.uData2, r.msg.uData3);
    UpdateSummonMoney(r);
}

void MolinSpinOqiBC(Reply& r) {
    if (r.msg.stRoleBase)
        r.player.OnSpinOqiBC(*r.msg.stRoleBase, r.msg.uData2, r.msg.uData3, r.msg.uData4, r.msg.uData5);
}

void ShowWishItems(Reply& r) {
    // An open spin result window takes the items itself; otherwise they go to the usual reward
    // display. With no rewards, the open window keeps what it shows.
    if (!Screens().Manager().IsWndShow(eDialogSpinResultType)) return ShowRewards(r);
    if (!r.rewards.empty()) Screens().SpinResult().SetShowItemResult(r.rewards, {});
}

void MolinSpinGetReward(Reply& r) {
    r.data.uSpinTotalTimesRewardGetStep = r.msg.uData2;
}

void MolinUpgrade(Reply& r) {
    RoleAttr oldAttr;
    std::array<uint32_t, 3> oldSkills{};
    std::array<bool, 3> oldUnlocked{};
    if (const Molin* hero = r.player.GetMolin(r.msg.idRole)) {
        // The attributes are copied by value, because the upgrade below may change the hero in
        // place. For an unknown hero the old values stay at their defaults.
        oldAttr = *hero->_attr;
        // Both arrays use the order KO, active, passive, so the same index means the same skill in
        // each.
        oldSkills = {hero->GetKOSkillId(), hero->GetActiveSkillId(0, 1), hero->GetPassiveSkillId(0)};
        oldUnlocked = {hero->isSkillUnlcok(eSkillTypeKO), hero->isSkillUnlcok(eSkillTypeActive),
                       hero->isSkillUnlcok(eSkillTypePassive)};
    }
    r.player.MolinUpgrade(r.msg.idRole, r.msg.uData1);
    if (Screens().Manager().IsWndShow(eUIHeroInfoType)) {
        Screens().HeroInfo().OnUpgradeSuccess(r.msg.idRole, oldAttr, oldSkills, oldUnlocked);
    }
}

void MolinAwaken(Reply& r) {
    r.player.MolinAwaken(r.msg.idRole, r.msg.uData1, r.msg.uData2, r.msg.uData3);
}

void MolinDecompose(Reply& r) {
    // Here idRole is not a hero but the new hero coin balance. uData3 names the second money type
    // and uData4 holds its balance.
    r.player.SetMoney(eMoneyMolinCoin, r.msg.idRole);
    r.SetMoney(r.msg.uData3, r.msg.uData4);
    r.player.MolinDecompose(r.msg.listUInt, r.msg.uData2, r.msg.uData3, r.msg.uData5);
}

void MolinSlotsExtend(Reply& r) {
    // The reply holds the new total size, so it replaces the old one.
    r.data.usMolinSlotExtendSize = r.msg.idRole;
    r.SetDiamonds(r.msg.uData1);
    ShowDialogTip(eGTDExtendMolinSizeSuccess);
    PlayUiSound("ui_learnskill");
}

void MolinSummonBySoulStone(Reply& r) {
    r.player.OnSummonBySoulStone(r.msg.idRole, r.msg.listMolin, r.msg.uData2);
    // The same two balances as in UpdateSummonMoney, but stored without a window for the gains.
    r.SetMoney(SummonMaterial(), r.msg.uData4);
    r.player.SetMoney(eMoneyMolinCoin, r.msg.uData5);
}

// The equipment that the hero wore joins the refund, so the reset comes before the display.
void ResetMolinAndShowRefund(Reply& r) {
    // Id 0 marks a reset that did not go through: no equipment comes back and the diamonds stay as
    // they are. The reward display below runs in both cases.
    if (r.msg.idRole == 0) {
        ShowDialogTip(eGTDResetResourceOut);
    } else {
        for (const auto& item : r.player.ResetMolin(r.msg.idRole)) {
            r.rewards.push_back(item);
            // The worn equipment comes from the player model and not from the reply, so it has to
            // be put into the backpack here as well as shown.
            r.Backpack().AddItem(item.get());
        }
        r.SetDiamonds(r.msg.uData2);
    }
    ShowRewardsTitled(r, eGTDCancelBuildResource);
}

void MolinMissionReflash(Reply& r) {
    // With all bits set this is the daily refresh, which costs nothing and is not counted. Any
    // other value is the diamond balance after a paid refresh.
    const bool daily = r.msg.idRole == kAllBits;
    if (!daily) {
        r.SetDiamonds(r.msg.idRole);
        ++r.data.usTodayMolinMissionReflashTimes;
    }
    const uint32_t ids[] = {r.msg.uData1, r.msg.uData2, r.msg.uData3, r.msg.uData4, r.msg.uData5};
    // The reply has five ids, so the player's mission array must have at least five slots.
    for (size_t slot = 0; slot < std::size(ids); ++slot) {
        _stMolinMission& mission = r.data.arrMolinMission[slot];
        // Only the daily refresh turns a finish time of all bits back into 0. Other finish times
        // are kept.
        if (daily && mission.uMissionFinishTime == kAllBits) mission.uMissionFinishTime = 0;
        mission.idMission = ids[slot];
    }
}

_stMolinMission* MissionOfReply(Reply& r) {
    auto& missions = r.data.arrMolinMission;
    // For mission replies idRole is the slot. A slot outside the array gives null, which callers
    // must test.
    return r.InRange(r.msg.idRole, missions.size()) ? &missions[r.msg.idRole] : nullptr;
}

void MolinMissionAssign(Reply& r) {
    PlayUiSound("quest");
    if (_stMolinMission* mission = MissionOfReply(r)) {
        mission->arrMolinId = {r.msg.uData1, r.msg.uData2, r.msg.uData3};
        mission->uMissionFinishTime = r.msg.uData4;
    }
    r.SetDiamonds(r.msg.uData5);
}

void MolinMissionFinish(Reply& r) {
    PlayUiSound("questfinish");
    _stMolinMission* mission = MissionOfReply(r);
    // The finished mission is looked up before its id is replaced below. Afterwards the slot would
    // yield the stars of the next mission.
    const auto* finished = mission ? Tables()->GetMolinMissionConfig()->GetData(mission->idMission) : nullptr;
    if (mission) {
        mission->idMission = r.msg.uData2;
        mission->uMissionFinishTime = r.msg.uData3;
    }
    const uint32_t diamonds = r.player.GetDiamond();
    // uData4 is a cost here and not a balance. Taking the smaller value prevents a wrap below
    // zero: 100 with a cost of 20 leaves 80, and 30 with a cost of 50 leaves 0.
    r.SetDiamonds(diamonds - std::min(diamonds, r.msg.uData4));
    r.AddAchievement(eATHeroMissionFinishTime, 1);
    r.CountTrialMission(eLTMTHeroMissionTimes34);
    r.CountTrialMission(eLTMTHeroMissionTimes44);
    // Weekly progress grows by the mission's stars, so it needs the table entry. The counts above
    // go up without it.
    if (finished) r.player.MissionActivityAddMissionData(eMATWeek, finished->uStar);
}

void EquipmentMount(Reply& r) {
    r.player.MolinMountEquipment(r.msg.idRole, r.msg.uData1);
}

void EquipmentUnmount(Reply& r) {
    r.player.MolinUnmountEquipment(r.msg.idRole, r.msg.uData1);
}

// The list is a count, that many values describing the change, and then the items used up.
void EquipmentStrengthen(Reply& r) {
    r.player.SetMoney(eMoneyBlackCoin, r.msg.uData4);
    const std::vector<uint32_t>& list = r.msg.listUInt;
    std::vector<uint32_t> change;
    // For the list 2, 7, 9, 501, 502 the change is 7 and 9, and items 501 and 502 are deleted. An
    // empty list or a count that does not fit skips this block, so nothing is deleted and the
    // change stays empty.
    if (r.InRange(list.empty() ? 0 : list.front(), list.size())) {
        const auto materials = list.begin() + 1 + list.front();
        change.assign(list.begin() + 1, materials);
        std::for_each(materials, list.end(), [&](uint32_t idItem) { r.Backpack().DeleteItem(idItem); });
    }
    r.player.EquipmentStrengthen(r.msg.idRole, r.msg.uData2, r.msg.uData3, change);
    Screens().EquipmentStrengthen().NotCommonUpdateUIInfo(true);
    // Coins are handed back only in some cases, and a zero opens no dialog.
    if (r.msg.uData5 != 0) {
        OpenRewardDialog({Item::ForDisplay(eMoneyBlackCoin, r.msg.uData5)}, GameTxt(eGTDCancelBuildResource));
    }
}

void EquipmentDecompose(Reply& r) {
    r.player.SetMoney(eMoneyBlackCoin, r.msg.uData3);
    for (const uint32_t idItem : r.msg.listUInt) r.Backpack().DeleteItem(idItem);
    // The gain in uData2 is only shown. The balance itself was already set from uData3.
    OpenRewardDialog({Item::ForDisplay(eMoneyBlackCoin, r.msg.uData2)});
}

void RelicMount(Reply& r) {
    r.player.RelicEquipmentMount(r.msg.idRole, r.msg.uData1, r.msg.uData2);
}

void RelicUnmount(Reply& r) {
    r.player.RelicEquipmentUnmount(r.msg.idRole, r.msg.uData1);
}

void RelicUpgrade(Reply& r) {
    r.player.RelicEquipmentUpgrade(r.msg.idRole, r.msg.uData1);
}

void RelicReset(Reply& r) {
    r.player.RelicEquipmentReset(r.msg.idRole, r.msg.uData2, r.msg.uData3);
}

void GodEquipmentActive(Reply& r) {
    r.player.GodEquipmentActive(r.msg.idRole);
    PlayUiSound("levelupgrade");
}

void GodEquipmentUpgrade(Reply& r) {
    r.player.GodEquipmentUpgrade(r.msg.idRole, r.msg.uData1, r.msg.uData2);
    PlayUiSound("levelupgrade");
}

void GodEquipmentBreak(Reply& r) {
    r.player.GodEquipmentBreak(r.msg.idRole, r.msg.uData1);
    PlayUiSound("levelupgrade");
}

void GodEquipmentBlessing(Reply& r) {
    // The player model returns the hero whose attributes depend on this equipment. If no such hero
    // is found, there is nothing to recalculate.
    const uint32_t idHero = r.player.GodEquipmentBlessing(r.msg.idRole, r.msg.uData1, r.msg.uData2);
    if (Molin* hero = r.player.GetMolin(idHero)) hero->RecalaculateAttr(true);
}

void EmbedGem(Reply& r) {
    r.player.GodEquipmentEmbed(r.msg.idRole, r.msg.uData2, r.msg.uData3);
}

void UnEmbedGem(Reply& r) {
    r.player.GodEquipmentUnEmbed(r.msg.idRole, r.msg.uData2);
}

void ItemCompose(Reply& r) {
    PlayUiSound("ui_gemcompose");
    r.player.ItemCompose(r.msg.uData1, r.msg.uData2, r.msg.uData3, r.msg.idRole);
}

void UpgradeInborn(Reply& r) {
    r.player.InbornUpgrade(r.msg.idRole, r.msg.uData1, r.msg.uData2, r.msg.uData3);
}

void ResetInborn(Reply& r) {
    r.player.InbornReset(r.msg.idRole, r.msg.uData2);
}

void SoulResonanceSet(Reply& r) {
    r.SetEntry(r.data.arrSoulResonanceId, r.msg.uData1, r.msg.idRole);
}

void MolinRollback(Reply& r) {
    r.player.OnMolinRollback(r.msg.idRole, r.msg.listMolin, r.msg.uData2);
}

// Wish items and the hero reset have Nothing as their first step, since their handlers work on the
// reward list that is about to be shown.
constexpr Handler kHandlers[] = {
    {actionMolinSummon, MolinSummon},
    {actionMolinSpinSetRace, MolinSpinSetRace},
    {actionMolinSpin, MolinSpin},
    {actionMolinSpinOqiBC, MolinSpinOqiBC},
    {actionMolinSpinForWishItem, Nothing, ShowWishItems},
    {actionMolinSpinGetReward, MolinSpinGetReward},
    {actionMolinUpgrade, MolinUpgrade},
    {actionMolinAwaken, MolinAwaken},
    {actionMolinDecompose, MolinDecompose},
    {actionMolinSlotsExtend, MolinSlotsExtend},
    {actionMolinSummonBySoulStone, MolinSummonBySoulStone},
    {actionMolinReset, Nothing, ResetMolinAndShowRefund},
    {actionMolinMissionReflash, MolinMissionReflash},
    {actionMolinMissionAssign, MolinMissionAssign},
    {actionMolinMissionFinish, MolinMissionFinish},
    {actionEquipmentMount, EquipmentMount},
    {actionEquimentUnmount, EquipmentUnmount},
    {actionEquipmentStrengthen, EquipmentStrengthen},
    {actionEquipmentDecompose, EquipmentDecompose},
    {actionRelicEquipmentMount, RelicMount},
    {actionRelicEquipmentUnmount, RelicUnmount},
    {actionRelicEquipmentUpgrade, RelicUpgrade},
    {actionRelicEquipmentReset, RelicReset},
    {actionGodEquipmentActive, GodEquipmentActive},
    {actionGodEquipmentUpgrade, GodEquipmentUpgrade},
    {actionGodEquipmentBreak, GodEquipmentBreak},
    {actionGodEquipmentBlessing, GodEquipmentBlessing},
    {actionGodEquipmentEmbedGem, EmbedGem},
    {actionGodEquipmentUnEmbedGem, UnEmbedGem},
    {actionItemCompose, ItemCompose},
    {actionUpgradeInborn, UpgradeInborn},
    {actionResetInborn, ResetInborn},
    {actionSoulResonanceSet, SoulResonanceSet},
    {actionMolinRollback, MolinRollback},
};

}  // namespace

HandlerTable HeroHandlers() {
    return kHandlers;
}

}  // namespace tarnvale::replies
