/*
 * Lays out a player's records and answers questions about the teams they hold. The records form a
 * chain, _stRoleRegInfo, _stRoleSynch, _stRoleInfo and _stPlayerData, in which each sends its base
 * first, so a shorter record is a prefix of a longer one. Heroes and backpacks are not part of the
 * _stPlayerData layout; the Debuff_II to Debuff_IV methods read them from a stream with a count
 * given by the caller. Team settings are addressed by activity, which is first mapped to a team
 * row.
 */
#include "net/wire/PlayerRecords.h"

#include <algorithm>

#include "net/wire/FieldVisitor.h"

namespace tarnvale {

void _stRoleRegInfo::Fields(FieldVisitor& visit) {
    FIELD(idRole);
    FIELD(uFace);
    UTF8_FIELD(szName, kNameBytes);
    ASCII_FIELD(szSNSKey, kNameBytes);
}

void _stRoleRegInfo::Buff(ByteStreamBuff& buff) const {
    FieldWriter writer(buff);
    // The qualified call bypasses virtual dispatch, so a derived record still writes just these
    // four fields. Fields takes a mutable record because readers share it; the cast works here
    // because a writer's Reading() is false and no number is assigned back.
    const_cast<_stRoleRegInfo*>(this)->_stRoleRegInfo::Fields(writer);
}

void _stRoleSynch::Fields(FieldVisitor& visit) {
    // The base must come first. Moving it, or adding a field to it, shifts the bytes of every
    // record derived from it.
    _stRoleRegInfo::Fields(visit);
    FIELD(uLevel);
    FIELD(uCampaignLevel);
    FIELD(idTitle);
    FIELD(uCredit);
    FIELD(uTeamPower);
    FIELD(uPvpTeamPower);
    FIELD(uPVPScore);
}

void _stRoleInfo::Fields(FieldVisitor& visit) {
    _stRoleSynch::Fields(visit);
    FIELD(uLastOnlineTime);
    FIELD(ucVipLevel);
    FIELD(usPVPRank);
    FIELD(usPVPRankMax);
    FIELD(uAbyssBestialTideScore);
    FIELD(uPVPScoreMax);
    FIELD(usPeakPvpRank);
    FIELD(usPeakPvpRankMax);
    FIELD(idGuild);
    FIELD(ucGuildJob);
    FIELD(uGuildTotalScore);
    FIELD(uGuildTodayScore);
    FIELD(uGuildBossScore);
    UTF8_FIELD(szGuildName, kNameBytes);
    FIELD(arrInbornLevel);
    FIELD(arrGodEquipmentLevel);
    FIELD(arrGodEquipmentBlessing);
    FIELD(arrGodEquipmentGem);
    FIELD(ucGodEquqiupmentPvpInstall);
    FIELD(usSoulResonanceLevel);
    FIELD(arrSoulResonanceId);
    // A null slot is written as a zeroed hero, and a reader makes a record for each slot. After a
    // read an empty slot is therefore a hero with id 0, not a null pointer.
    FIELD(arrPVPTeamInfo);
    FIELD(arrPeakArenaTeamInfo);
    FIELD(arrPets);
}

void _stPlayerData::Fields(FieldVisitor& visit) {
    // Nothing in the stream names a field, so the order and widths below are the whole agreement
    // with the other side. A field added, dropped or resized on one side alone shifts all that
    // follow it.
    _stRoleInfo::Fields(visit);
    FIELD(usMolinAmount);
    FIELD(usBackpackItemAmount);
    FIELD(usAdventureBackpackItemAmount);
    FIELD(usMolinSlotExtendSize);
    FIELD(uUUID);
    FIELD(uMyFlag);
    FIELD(uIAPThisMonth);
    FIELD(arrMoney);
    FIELD(uVirtualCoin);
    FIELD(uRoleCreateTime);
    FIELD(uGameTime);
    FIELD(usPlayerLevelRewardStep);
    FIELD(ucTodayAdRewardTimes);
    FIELD(uSharedTimes);
    FIELD(ucTodayShareTimes);
    FIELD(uLoginDays);
    FIELD(uMonthLoginDayRewardStep);
    FIELD(uAccumulateSharedRewardStep);
    FIELD(uAccumulateLoginDayRewardStep);
    FIELD(uQuickIdleLoop);
    FIELD(usTodayQuickIdleTimes);
    FIELD(uLastGotIdleRewardTime);
    FIELD(uLastGotIdleEquipmentTime);
    FIELD(uLastGotIdleRelicEquipDustTime);
    FIELD(uLastGotIdleInbornStoneTime);
    FIELD(uGotIdleSpecailRewardTime);
    FIELD(uLastGotIdleAwakenPotionTime);
    FIELD(uLastGotIdleGodStoneTime);
    // Held wider than it is sent: a value above 65535 loses its upper bits on the way.
    NARROW_FIELD(usSpeedBowTodayBuyTimes, uint16_t);
    NARROW_FIELD(usSpeedBowLeaveTimes, uint16_t);
    FIELD(uSpinTotalTimes);
    FIELD(uSpinTotalTimesForReward);
    FIELD(uSpinTotalTimesRewardGetStep);
    FIELD(uSpinTotalTimesForWish);
    FIELD(arrSpinWishHero);
    FIELD(uSpinRaceReflashLastTime);
    FIELD(ucSpinCurrentRace);
    FIELD(arrSpinLuckPoints);
    FIELD(arrSpinEliteHeroGetMask);
    FIELD(idLastWantIAPMarketId);
    FIELD(uMarketItemBuyMask);
    FIELD(arrMarketItemLimit);
    FIELD(arrMarketActivePackId);
    FIELD(arrMarketActivePackExpireTime);
    FIELD(uMarketActivePackNewMask);
    FIELD(usTodayMarketItemIAPTimes);
    FIELD(uTotalIAP);
    FIELD(uMonthcardExpireTime);
    FIELD(uSuperMonthcardExpireTime);
    FIELD(ucMarketEquipmentCurrentRace);
    FIELD(uHolidayCardFlag);
    FIELD(arrHolidayCardCollectMask);
    FIELD(idWeekHero);
    FIELD(uWeekHeroFreeGotMask);
    FIELD(ucWeekRace);
    FIELD(uWeekRaceFreeGotMask);
    FIELD(uWelfareFlag);
    FIELD(uWeekLoginRewardGotFlag);
    FIELD(uVipLevelRewardMask);
    FIELD(usFreeSpin1000Times);
    FIELD(usRedPackToday);
    FIELD(arrMatrixSlotGameMask);
    FIELD(arrShopInfo);
    FIELD(arrShopItemBuyMask);
    FIELD(arrShopTodayReflashTime);
    FIELD(arrMissionScoreGotMask);
    FIELD(arrMissionScores);
    FIELD(arrMissionGotMask);
    FIELD(arrMissionData);
    FIELD(arrLineMission);
    FIELD(arrLineMissionData);
    FIELD(uFundIAPMask);
    FIELD(arrFundLoop);
    FIELD(arrFundFreeGotFlag);
    FIELD(arrFundIAPGotFlag);
    FIELD(arrFundLoginPassDays);
    FIELD(uLoginDayLuxuryRewardGotMask);
    FIELD(uCastleMassRewardGotMask);
    FIELD(uLordTrialStepChestRewardGotMask);
    FIELD(arrLordTrialRewardGotMasks);
    FIELD(arrLordTrialMissionData);
    FIELD(ucExpeditionTodayResetTimes);
    FIELD(ucTodayExpeditionRewardGotStep);
    FIELD(arrExpeditionTarget);
    FIELD(arrExpeditionLastHpMPrecent);
    FIELD(arrActivityTodayTimes);
    FIELD(arrActivityPassStep);
    FIELD(arrTeamSetting);
    FIELD(ucGodEquipmentInstall);
    FIELD(ucTowerHelpHeroMask);
    FIELD(ucTournamentChestRewardStep);
    FIELD(uTournamentScore);
    FIELD(uTournamentScoreLastSeason);
    FIELD(ucCampaignSupplyGotStep);
    FIELD(uChatLockTime);
    FIELD(arrAchievementData);
    FIELD(arrAchievementStep);
    FIELD(uChallengeType);
    FIELD(uChallengeTime);
    FIELD(ucTodayPvpTicketBuyTimes);
    FIELD(uPvpTickets);
    FIELD(arrPVPTargets);
    FIELD(uPvpStepRewardGotMask);
    FIELD(ucTodayPeakTicketBuyTimes);
    FIELD(ucPeakPvpTickets);
    FIELD(idPeakGuessTarget);
    FIELD(idPeakTarget);
    NARROW_FIELD(usTodayMolinMissionReflashTimes, uint16_t);
    FIELD(arrMolinMission);
    FIELD(uLearnMask);
    FIELD(ucCampaignLevelRewardStep);
    FIELD(uNewChapterRewardMask);
    FIELD(uLastRecorderPower);
    FIELD(arrRankRecorderRewardMask);
    FIELD(uWorldBossMaxDamage);
    FIELD(arrFaceFrame);
    FIELD(arrFunctionOpenMask);
    // The wire type applies to each element, so the array takes one byte per entry.
    NARROW_FIELD(arrGodEquipmentLevelBreak, uint8_t);
    FIELD(uGuildRequestResLastTime);
    FIELD(uGuildJoinTime);
    FIELD(uGuildTodayGiveResources);
    FIELD(ucDiceLoopTimes);
    FIELD(ucDiceStep);
    FIELD(uDiceLoopRewardMask);
    FIELD(arrMissionActivityRewardGotMask);
    FIELD(arrMissionActivityData);
    FIELD(arrImmolateTodayTimes);
    FIELD(idCopymapItemUUID);
    FIELD(idCopymap);
    FIELD(xCopymapBlockPosition);
    FIELD(yCopymapBlockPosition);
    FIELD(arrCopymapMoneyRecord);
    FIELD(uHandPortMapLevel);
    FIELD(uHandPortPosition);
    FIELD(uAdventureCopymapMask);
    FIELD(ucAdventureMode);
    FIELD(arrAdventureModePassData);
    FIELD(stAdventureCopymapInfo);
    // Closes the layout with a fixed word. If the two sides disagree about the length of what
    // precedes it, a reader will normally find another value here and log it, but the fields
    // already read stay as they are.
    visit.EndMarker();
}

std::shared_ptr<_stRankPlayerBase> _stRoleSynch::GetRankBaseInfo() const {
    // The entry is a separate copy of six members; later changes to the role do not reach it, and
    // its other members keep their defaults.
    auto entry = std::make_shared<_stRankPlayerBase>();
    entry->idRole = idRole;
    entry->szName = szName;
    entry->uFace = uFace;
    entry->uLevel = uLevel;
    entry->uTeamPower = uTeamPower;
    entry->uPvpTeamPower = uPvpTeamPower;
    return entry;
}

HeroSlots EmptyHeroSlots() {
    HeroSlots team;
    // Each slot gets a record of its own, so filling one does not change its neighbours, and
    // callers can use the slots without a null test.
    for (auto& slot : team) slot = _stMolinInfo::NewInfo();
    return team;
}

bool _stRoleInfo::isPvpTeamInfoEmpty() const {
    // Emptiness is judged by the hero's table row, idMolin, while ForPVP goes by id. A null slot
    // also counts as empty, and the peak arena teams are not looked at.
    return std::ranges::all_of(arrPVPTeamInfo, [](const auto& hero) { return !hero || hero->idMolin == 0; });
}

// Collects the heroes of the PVP team and then of the peak arena teams into listMolin, skipping
// null and empty slots. The list is not cleared first, so a second call adds the same heroes
// again.
void _stRoleInfo::ForPVP() {
    const auto append = [this](const HeroSlots& team) {
        for (const auto& hero : team) {
            // Copies the hero, equipment included, so changes made through listMolin leave the
            // team slots alone.
            if (hero && hero->id != 0) listMolin.push_back(std::make_shared<_stMolinInfo>(*hero));
        }
    };
    append(arrPVPTeamInfo);
    for (const auto& team : arrPeakArenaTeamInfo) append(team);
}

// Reads uAmount heroes from where the stream stands and appends them to listMolin. No count is
// read here, so the caller must know it beforehand, and the stream is left just after the last
// hero.
void _stPlayerData::Debuff_II(ByteStreamBuff& buff, uint32_t uAmount) {
    // The field macros expect a visitor named visit.
    FieldReader visit(buff);
    LIST_FIELD(listMolin, uAmount);
}

void _stPlayerData::Debuff_III(ByteStreamBuff& buff, uint32_t uAmount) {
    // The reader holds the caller's stream by reference, so the next Debuff call carries on where
    // this one stops. Calls must follow the order in which the lists were sent.
    FieldReader visit(buff);
    LIST_FIELD(listBackpack, uAmount);
}

void _stPlayerData::Debuff_IV(ByteStreamBuff& buff, uint32_t uAmount) {
    FieldReader visit(buff);
    // Elements are appended one at a time, so those read before a failure remain in the list.
    LIST_FIELD(listAdventureBackpack, uAmount);
}

// Maps an activity to the row of arrTeamSetting that holds its team. The mapping is not one to
// one, so it cannot be reversed.
_eTeamType _stPlayerData::GetTeamType(_eActivityType activity) {
    switch (activity) {
        case eActivityTypeExpedition: return eTeamExpedition;
        case eActivityTypeTowerHuman: return eTeamRaceI;
        case eActivityTypeTowerBeast: return eTeamRaceII;
        case eActivityTypeTowerShadow: return eTeamRaceIII;
        case eActivityTypeTowerGod: return eTeamRaceIV;
        case eActivityTypeForbiddenLand:
        // Both dungeon activities share one row, so changing the team for one changes it for the
        // other.
        case eActivityTypeAbyssLand: return eTeamAdvanture;
        case eActivityTypeDoubleTowerA: return eTeamTowerA;
        case eActivityTypeDoubleTowerB: return eTeamTowerB;
        case eActivityTypePeakPVPI: return eTeamPeakPVPI;
        case eActivityTypePeakPVPII: return eTeamPeakPVPII;
        case eActivityTypePeakPVPIII: return eTeamPeakPVPIII;
        // An activity without a case uses the default team, so a new activity that needs its own
        // team must be added above.
        default: return eTeamDefault;
    }
}

// An idxReverse of 1 or 2 picks a reverse team whatever the activity is; other values leave the
// choice to the activity. With eActivityTypeExpedition, 2 gives eTeamReverseII and 0 gives
// eTeamExpedition.
static _eTeamType TeamRow(_eActivityType activity, int32_t idxReverse) {
    if (idxReverse == 1) return eTeamReverseI;
    return idxReverse == 2 ? eTeamReverseII : _stPlayerData::GetTeamType(activity);
}

uint32_t _stPlayerData::GetTeamSettting(_eActivityType activity, int32_t idxPosition, int32_t idxReverse) const {
    // A position outside the row makes at() throw std::out_of_range; a negative one becomes a huge
    // index and throws as well.
    return arrTeamSetting[TeamRow(activity, idxReverse)].at(idxPosition);
}

void _stPlayerData::SetTeamSetting(_eActivityType activity, int32_t idxPosition, uint32_t idM, int32_t idxReverse) {
    // Overwrites one slot and does not look at the others, so the same id may stand in two slots.
    // IsInTeam can tell beforehand.
    arrTeamSetting[TeamRow(activity, idxReverse)].at(idxPosition) = idM;
}

// Takes a team row, not an activity, so callers holding an activity convert it with GetTeamType
// first. An idM of 0 is not special: it is found if a slot holds 0.
bool _stPlayerData::IsInTeam(_eTeamType type, uint32_t idM) const {
    return std::ranges::count(arrTeamSetting.at(type), idM) > 0;
}

}  // namespace tarnvale
