/*
 * Fixes the field order of the social records and holds the logic for guild members and expedition
 * ranks. Each Fields method hands its members to a visitor one after another, so moving a line
 * changes the layout; a derived record visits its base first. The helpers further down work on
 * records that are already filled. Job and score of a guild member share one number there, and
 * guild lookups search the member list from the front.
 */
#include "net/wire/SocialRecords.h"

#include <algorithm>

#include "net/wire/FieldVisitor.h"

namespace tarnvale {

void _stMailHeader::Fields(FieldVisitor& visit) {
    FIELD(idMail);
    FIELD(uCreateTime);
    FIELD(ucType);
    FIELD(ucFlag);
    FIELD(idDropTable);
    FIELD(idItem);
    FIELD(uItemAmount);
    UTF8_FIELD(szTitle, kNameBytes);
}

// The header goes first, so a full mail begins with the same layout as a header on its own.
void _stMailInfo::Fields(FieldVisitor& visit) {
    _stMailHeader::Fields(visit);
    UTF8_FIELD(szContext, 512);
}

void _stTalkInfo::Fields(FieldVisitor& visit) {
    FIELD(uTime);
    FIELD(idTalker);
    FIELD(uTalkerFace);
    FIELD(idTarget);
    ASCII_FIELD(szLan, kNameBytes);
    UTF8_FIELD(szTalker, kNameBytes);
    UTF8_FIELD(szContext, kTextBytes);
}

void _stPlatformUser::Fields(FieldVisitor& visit) {
    FIELD(_none_);
}

// The base call puts the _none_ byte ahead of idRole; without it the fields that follow would
// shift.
void _stPlatformFriend::Fields(FieldVisitor& visit) {
    _stPlatformUser::Fields(visit);
    FIELD(idRole);
    UTF8_FIELD(szName, kNameBytes);
    ASCII_FIELD(szSNSKey, kNameBytes);
    FIELD(ucProfession);
    FIELD(uFace);
    FIELD(ucSNS);
    FIELD(ucFlag);
    FIELD(ucOnline);
    FIELD(uLastGiftTime);
    FIELD(uPower);
    FIELD(ucVipLevel);
    FIELD(usLevel);
}

void _stRankPlayerBase::Fields(FieldVisitor& visit) {
    FIELD(idRole);
    UTF8_FIELD(szName, kNameBytes);
    FIELD(uFace);
    FIELD(ucVipLevel);
    FIELD(uLevel);
    FIELD(uTeamPower);
    FIELD(uKeyValue);
    FIELD(uKeyExt1);
    FIELD(uPvpTeamPower);
    FIELD(uPvpMaxScore);
    FIELD(idServer);
}

void _stGuildInfo::Fields(FieldVisitor& visit) {
    FIELD(idGuild);
    FIELD(ucLevel);
    FIELD(uExp);
    FIELD(uTime);
    FIELD(ucIcon);
    FIELD(uTodayScore);
    FIELD(ucApplyType);
    FIELD(uApplyLevelLimit);
    UTF8_FIELD(szName, kNameBytes);
    UTF8_FIELD(szNameCreater, kNameBytes);
    UTF8_FIELD(szNameLeader, kNameBytes);
    ASCII_FIELD(szLan, kNameBytes);
    UTF8_FIELD(szDesc, kTextBytes);
    FIELD(ucMemCnt);
    FIELD(uPower);
    FIELD(uRank);
    FIELD(uBossScore);
    FIELD(uBossHP);
    FIELD(ucBossLev);
    FIELD(uTournamentSocres);
    FIELD(uLastSeasonTournamentScores);
    FIELD(ucMineLevel);
    FIELD(uMineLevelMask);
}

void _stGuildApply::Fields(FieldVisitor& visit) {
    FIELD(idPlayer);
    UTF8_FIELD(szName, kNameBytes);
    FIELD(uFace);
    FIELD(uPower);
    FIELD(uLev);
    FIELD(uTime);
}

void _stGuildBlog::Fields(FieldVisitor& visit) {
    FIELD(uOption);
    FIELD(uData);
    FIELD(uTime);
    UTF8_FIELD(szOptionName, kNameBytes);
    UTF8_FIELD(szTagName, kNameBytes);
}

void _stGuildRes::Fields(FieldVisitor& visit) {
    FIELD(idResource);
    FIELD(idPlayer);
    FIELD(ucRequestType);
    FIELD(uRequestAmount);
    FIELD(uAmount);
    FIELD(uRequestTime);
}

// szLan comes after szDesc here but before it in _stGuildInfo, so neither field list can stand in
// for the other.
void _stGuildCreateInfo::Fields(FieldVisitor& visit) {
    FIELD(ucIcon);
    FIELD(ucApplyType);
    FIELD(uApplyLevelLimit);
    UTF8_FIELD(szName, kNameBytes);
    UTF8_FIELD(szDesc, kTextBytes);
    ASCII_FIELD(szLan, kNameBytes);
}

void _stBattleLog::Fields(FieldVisitor& visit) {
    FIELD(id);
    FIELD(ucBattleType);
    FIELD(idChallenger);
    FIELD(uCFace);
    FIELD(uCPower);
    FIELD(uCCup);
    FIELD(idTarget);
    FIELD(uTFace);
    FIELD(uTPower);
    FIELD(uTCup);
    FIELD(ucWinFlag);
    FIELD(nExt1);
    FIELD(nExt2);
    FIELD(uTime);
    UTF8_FIELD(szCName, kNameBytes);
    UTF8_FIELD(szTName, kNameBytes);
}

void _stNameInfo::Fields(FieldVisitor& visit) {
    UTF8_FIELD(szName, kNameBytes);
}

void _stRedPackHeader::Fields(FieldVisitor& visit) {
    FIELD(id);
    FIELD(uTime);
    FIELD(ucMoneyType);
    FIELD(uTotal);
    FIELD(uMaxPlayer);
    FIELD(idServerLimit);
    FIELD(idGuildLimit);
    FIELD(ucRobDayLimit);
    FIELD(uCurrentRob);
    FIELD(uCurrentRobPlayerAmount);
    FIELD(stDistribution);
}

void _stBlog::Fields(FieldVisitor& visit) {
    UTF8_FIELD(szName, kNameBytes);
    FIELD(uData1);
    FIELD(uData2);
}

// A guild member's uKeyValue is job * kJobUnit + score, so a score must stay below 1,000,000,000.
// For example, 2,000,000,350 is a leader with a score of 350.
constexpr uint32_t kJobUnit = 1'000'000'000;

eGuildJob _stRankPlayerBase::GetJob() const {
    // A 32-bit value divided by the unit can give up to 4, so the cap keeps the result inside the
    // enum: 3,500,000,000 gives 3, which becomes eGuildJobLeader.
    return static_cast<eGuildJob>(std::min<uint32_t>(uKeyValue / kJobUnit, eGuildJobLeader));
}

void _stRankPlayerBase::SetJob(eGuildJob val) {
    // Taking the score out first drops the old job. An admin at 1,000,000,350 made leader becomes
    // 350 + 2,000,000,000, with the score unchanged.
    uKeyValue = GetGuildScore() + val * kJobUnit;
}

uint32_t _stRankPlayerBase::GetGuildScore() const {
    return uKeyValue % kJobUnit;
}

_stRankPlayerBase* _stGuildInfo::GetGuildMember(uint32_t id) const {
    // The projection reads idRole through each entry's pointer, so the list must hold no null
    // entries.
    const auto found = std::ranges::find(listGuildMember, id, &_stRankPlayerBase::idRole);
    return found == listGuildMember.end() ? nullptr : found->get();
}

_stRankPlayerBase* _stGuildInfo::GetGuildMemberByIDX(uint32_t idx) const {
    // The index is unsigned, so this one test also turns away a negative number converted by the
    // caller.
    return idx < listGuildMember.size() ? listGuildMember[idx].get() : nullptr;
}

// Removes the first entry with this id and does nothing if there is none. Later members move up
// one index, and ucMemCnt keeps its value.
void _stGuildInfo::DeleteGuildMember(uint32_t id) {
    const auto found = std::ranges::find(listGuildMember, id, &_stRankPlayerBase::idRole);
    if (found != listGuildMember.end()) listGuildMember.erase(found);
}

void _stExpeditionGroup::Debuff(ByteStreamBuff& buff, uint32_t uAmount) {
    FieldReader visit(buff);
    // One reader runs through both lists, members first and then scores, with the same count, so
    // that score i belongs to member i.
    LIST_FIELD(vecMember, uAmount);
    LIST_FIELD(vecScores, uAmount);
}

// Counts the other members with a higher score, starting from 1. With others at 300, 200 and 100,
// a uScore of 200 gives rank 2. An empty group gives 1.
uint32_t _stExpeditionGroup::GetMyRank(uint32_t idRole, uint32_t uScore) const {
    uint32_t rank = 1;
    for (size_t i = 0; i < vecMember.size(); ++i) {
        // The role's own entry is skipped because uScore takes the place of its stored score. For
        // the others, at() throws if vecScores is shorter than vecMember.
        if (vecMember[i]->idRole != idRole && vecScores.at(i) > uScore) ++rank;
    }
    return rank;
}

}  // namespace tarnvale
