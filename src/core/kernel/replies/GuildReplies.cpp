// Friends, chat complaints and the guild.

#include "core/kernel/replies/Reply.h"
#include "data/tables/GuildConfig.h"

namespace tarnvale::replies {
namespace {

// Applies server replies about friends, chat complaints and the guild to the kernel's records and
// the player's data. Most guild handlers fetch the guild record first and stop when there is none.
// Much of this news reaches other members too, so handlers compare the role in the reply with the
// local player before they open windows or count progress. EnterGuild and ForgetGuild mark the two
// ends of a membership: requests for guild data need the id that the first one stores, and the
// second clears what the player and the kernel remember.
enum eCreateGuildFailedFlag : uint32_t { eCGFNameUnknow, eCGFNameUse, eCGFNameUnless };

constexpr uint32_t kJoinedAnotherGuild = 1;
constexpr uint32_t kKicked = 1;
constexpr uint32_t kMadeAdmin = 1;

void FriendInviteOk(Reply& r) {
    if (_stPlatformFriend* entry = r.kernel.GetFriend(r.msg.uData1)) entry->ucSNS = eFriendSNSTogether;
    Log::Info("好友邀请成功");
}

void FriendPresence(Reply& r) {
    // Both presence actions end here, and the action number alone tells online from offline.
    const bool online = r.msg.usAction == actionFriendOnlineNotify;
    if (_stPlatformFriend* entry = r.kernel.GetFriend(r.msg.uData1)) entry->ucOnline = online;
    Log::Info(online ? "好友上线" : "好友下线");
}

void ComplainPlayerTalk(Reply& r) {
    r.kernel.RemoveChatByTalkerId(r.msg.idRole);
}

_stRankPlayerBase* Member(const Reply& r, uint32_t idRole) {
    const _stGuildInfo* guild = r.kernel.GetGuildInfo();
    // Null when the guild record is not there or the role is not a member, so callers test the
    // result.
    return guild ? guild->GetGuildMember(idRole) : nullptr;
}

// The player whom the reply is about.
const _stRankPlayerBase& Subject(const Reply& r) {
    // A reply without a role record yields this shared empty one, so callers can read an id or a
    // name without a null check. It is const because it is the same object for each of them.
    static const _stRankPlayerBase nobody;
    return r.msg.stRoleBase ? *r.msg.stRoleBase : nobody;
}

bool IsAboutMe(const Reply& r) {
    return r.msg.stRoleBase && Subject(r).idRole == r.player.GetRoleId();
}

void EnterGuild(Reply& r, uint32_t idGuild) {
    // Sets just the id and the join time. Create fills in job and name itself, while JoinMyself
    // sends requests for the guild's data.
    r.data.idGuild = idGuild;
    r.data.uGuildJoinTime = r.kernel.GetServerTime();
}

void ForgetGuild(Reply& r) {
    r.data.idGuild = 0;
    r.data.ucGuildJob = eGuildJobNone;
    r.data.szGuildName.clear();
    // This gives up the kernel's hold on the guild record, so a pointer to it or to a member must
    // not be used afterwards. KickMember removes the member before it comes here for that reason.
    r.kernel._myGuildInfo.reset();
    r.kernel._listGuildApply.clear();
    r.kernel._listGuildBlog.clear();
    r.kernel._arrChatList[eCCGuild].clear();
    Screens().Manager().UpdateWnd(eUIGuildLobbyType);  // showing or not, it must know that the log is gone
}

void ShowCreateFailure(uint32_t reason) {
    if (reason == eCGFNameUnless) ShowDialogTip(eGTDUnlawCharacters);
    if (reason == eCGFNameUse) ShowDialogTip(eGTDGuildNameIsUsed);
    if (reason == eCGFNameUnknow) ShowDialogTip(eGTDGuildNameCannotUse);
}

void Create(Reply& r) {
    // A missing guild record is the sign of failure, and uData2 then holds the reason. A reason
    // outside the three known ones shows no tip.
    if (!r.msg.stGuildInfo) return ShowCreateFailure(r.msg.uData2);
    ShowDialogTip(eGTDGuildCreateSuccessTip);
    r.kernel._myGuildInfo = r.msg.stGuildInfo;
    r.data.ucGuildJob = eGuildJobLeader;
    r.data.szGuildName = r.msg.stGuildInfo->szName;
    // Must come before the request below, which sends the id stored here.
    EnterGuild(r, r.msg.stGuildInfo->idGuild);
    Net()->Request_Action(actionGuildWGetMemList, r.data.idGuild);
    // The reply is not asked for a balance here; the price from the configuration is taken off.
    // The cast comes before the minus sign because negating an unsigned price would give a huge
    // positive number.
    r.player.AddDiamond(-static_cast<int32_t>(Tables()->GetGuildConfig()->uCreateDiamondCost));
    Screens().Manager().HideWnd(eUIGuildListType);
    Screens().Manager().ShowWnd(eUIGuildLobbyType);
}

void SetLeader(Reply& r) {
    // The former leader is changed first. If both ids were the same, the player would still end as
    // leader.
    if (_stRankPlayerBase* former = Member(r, r.msg.idRole)) former->SetJob(eGuildJobNone);
    if (_stRankPlayerBase* leader = Member(r, r.msg.uData1)) leader->SetJob(eGuildJobLeader);
}

void SetAdmin(Reply& r) {
    _stRankPlayerBase* member = Member(r, r.msg.idRole);
    if (!member) return;
    // A value other than kMadeAdmin takes the post away again.
    member->SetJob(r.msg.uData1 == kMadeAdmin ? eGuildJobAdmin : eGuildJobNone);
    Log::Info("管理员发生变更");
}

void Dissolve(Reply& r) {
    Log::Info("公会解散!");
    ForgetGuild(r);
    ManagerScreen& windows = Screens().Manager();
    // The guild is forgotten in either case, but the player is moved to the world page only when
    // the lobby was open.
    if (!windows.IsWndShow(eUIGuildLobbyType)) return;
    windows.HideWnd(eUIGuildLobbyType);
    windows.HideWnd(eUIGuildMemberListType);
    windows.ShowWnd(eUINavFrame, kNavPageWorld);
}

void JoinMyself(Reply& r) {
    Log::Info("我加入公会了");
    Screens().Manager().HideWnd(eUIGuildListType);
    Screens().Manager().HideWnd(eUIGuildInfoType);
    ShowDialogTip(eGTDGuildJoinSuccessTip);
    // The id has to be stored before the requests go out. They send it, and GuildInfo later
    // accepts a reply as the player's own guild only if it matches this id.
    EnterGuild(r, r.msg.uData2);
    Net()->Request_Action(actionGuildWGetInfo, r.data.idGuild);
    Net()->Request_Action(actionGuildWGetMemList, r.data.idGuild);
    Screens().Manager().ShowWnd(eUIGuildLobbyType);
}

void ApplyAccept(Reply& r) {
    if (!r.msg.stRoleBase) return;
    // The local player's own acceptance takes a separate path, as there is no application list or
    // member list to maintain yet.
    if (IsAboutMe(r)) return JoinMyself(r);
    r.kernel.DeleteGuildApply(Subject(r).idRole);
    Log::Info("有玩家加入公会了{0}", Subject(r).idRole);
    r.kernel.AddGuildLog(eGOPJoin, 0, Subject(r).szName);
    if (_stGuildInfo* guild = r.kernel.GetGuildInfo()) {
        // The list and its count are changed together, as in RemoveMember.
        guild->listGuildMember.push_back(r.msg.stRoleBase);
        ++guild->ucMemCnt;
    }
}

void ApplyAcceptFailed(Reply& r) {
    // The application is removed for either kind of failure; the reason only selects the tip.
    r.kernel.DeleteGuildApply(r.msg.idRole);
    if (r.msg.uData1 != kJoinedAnotherGuild) return ShowDialogTip(eGTDGuildApplySiXiao);
    ShowDialogTip(eGTDGuildTargetJoinOtherGuild);
    Log::Info("对方已加入其它公会!");
}

void ApplyReject(Reply& r) {
    r.kernel.DeleteGuildApply(r.msg.idRole);
}

void RemoveMember(Reply& r, _stGuildInfo& guild) {
    // The member's name is needed for the log, so it is read before the deletion below makes this
    // pointer unusable.
    if (const _stRankPlayerBase* member = guild.GetGuildMember(r.msg.idRole)) {
        const bool kicked = r.msg.uData1 == kKicked;
        Log::Info(kicked ? "公会踢出成员{0}" : "公会成员离开{0}", member->szName);
        // The leader's name is logged as the one who acted only for a kick. For a member who left,
        // that field stays empty.
        r.kernel.AddGuildLog(kicked ? eGOPKick : eGOPLeave, 0, member->szName, kicked ? guild.szNameLeader : "");
    }
    guild.DeleteGuildMember(r.msg.idRole);
    // The test keeps the count from going below zero.
    if (guild.ucMemCnt > 0) --guild.ucMemCnt;
}

void KickMember(Reply& r) {
    if (_stGuildInfo* guild = r.kernel.GetGuildInfo()) RemoveMember(r, *guild);
    // For other members the removal from the list is all that happens. The rest runs only on the
    // side of the player who is out.
    if (r.msg.idRole != r.player.GetRoleId()) return;
    ForgetGuild(r);
    ManagerScreen& windows = Screens().Manager();
    windows.HideWnd(eUIGuildMemberListType);
    if (!windows.IsWndShow(eUIGuildLobbyType)) return;
    windows.HideWnd(eUIGuildLobbyType);
    Screens().NavFrame().ShowNavPage(kNavPageWorld);
}

void SetNotice(Reply& r) {
    _stGuildInfo* guild = r.kernel.GetGuildInfo();
    if (!guild) return;
    guild->szDesc = r.msg.szText;
    ShowDialogTip(eGTDGuildNewNotice);
    Log::Info("公会新通知:{0}", r.msg.szText);
}

void SetJoinSetting(Reply& r) {
    _stGuildInfo* guild = r.kernel.GetGuildInfo();
    if (!guild) return;
    guild->ucApplyType = r.msg.idRole;
    guild->uApplyLevelLimit = r.msg.uData1;
    guild->ucIcon = r.msg.uData2;
    Log::Info("公会加入门槛与图标变化:{0}", r.msg.uData1);
}

void GuildInfo(Reply& r) {
    const bool own = r.msg.stGuildInfo && r.msg.stGuildInfo->idGuild == r.data.idGuild;
    Log::Info(own ? "收到公会信息!" : "收到查询的公会信息!");
    // Information about another guild is logged and otherwise ignored here, so a query cannot
    // replace the player's own guild.
    if (!own) return;
    r.kernel._myGuildInfo = r.msg.stGuildInfo;
    r.data.szGuildName = r.msg.stGuildInfo->szName;
}

void ApplyJoin(Reply& r) {
    if (!r.kernel.GetGuildInfo() || !r.msg.stGuildApply) return;
    r.kernel.AddGuildApply(r.msg.stGuildApply);
    Log::Info("有人申请加入公会{0}", r.msg.stGuildApply->szName);
}

void GuildLog(Reply& r) {
    r.kernel._listGuildBlog = r.msg.listGuildBlog;
}

void LevelAndExp(Reply& r) {
    _stGuildInfo* guild = r.kernel.GetGuildInfo();
    if (!guild) return;
    // The exchange stores the new level and returns the old one. Going from 4 to 5 writes a log
    // entry, while 5 to 5 changes just the experience.
    const uint8_t previous = std::exchange(guild->ucLevel, r.msg.idRole);
    guild->uExp = r.msg.uData1;
    if (guild->ucLevel > previous) r.kernel.AddGuildLog(eGOPLevelUp, guild->ucLevel);
}

void CountBossFight(Reply& r) {
    // Called where the player's own fight ends, by timeout or by result, and not at its start in
    // ChallengeBoss.
    r.player.AddMissionTime(eMMTNormal, eDMTGuildBossChallenge, 1);
    r.player.AddGuildTournamentScores(eGTRTGuildBossType, 1);
}

void UpdateBoss(Reply& r, uint32_t uChallengerFinishTime) {
    _stGuildInfo* guild = r.kernel.GetGuildInfo();
    if (!guild) return;
    // ChallengeBoss passes the finish time from the reply, and ChallengeBossResult passes 0 once
    // the fight is over. The other boss values sit in the same fields of both replies.
    guild->uBossChallengerFinishTime = uChallengerFinishTime;
    guild->uBossScore = r.msg.uData3;
    guild->ucBossLev = r.msg.uData4;
    guild->uBossHP = r.msg.uData5;
}

void ChallengeBossTip(Reply& r) {
    // Zero means that somebody else is fighting the boss. No fight of the player's own took place,
    // so none is counted.
    if (r.msg.idRole == 0) return ShowDialogTip(eGTDGuildBossOtherChallenge);
    ShowDialogTip(eGTDGuildBossOvertime);
    CountBossFight(r);
}

void ChallengeBoss(Reply& r) {
    UpdateBoss(r, r.msg.uData2);
    // The guild's boss values change for each receiver, but only the challenger's boss screen is
    // told to react.
    if (IsAboutMe(r)) Screens().GuildBoss().OnGuildChallengeBoss();
}

void ChallengeBossResult(Reply& r) {
    const uint32_t damage = r.msg.uData2;
    UpdateBoss(r, 0);
    // A guild member's record keeps the boss damage where a ranking entry has its arena power.
    if (_stRankPlayerBase* member = Member(r, Subject(r).idRole)) member->uPvpTeamPower += damage;
    r.kernel.AddGuildLog(eGOPBossMakeDamage, damage, Subject(r).szName);
    Screens().ScreenTip().ShowTV(GameTxt(eGTDGuildBossChallengeTV, Literal(Subject(r).szName), damage));
    if (IsAboutMe(r)) CountBossFight(r);
}

void GuildRanking(Reply& r) {
    auto& rankings = r.kernel.arrGuildRankList;
    // A ranking type outside the array is dropped, since it would otherwise write past the end.
    if (r.InRange(r.msg.idRole, rankings.size())) rankings[r.msg.idRole] = r.msg.listGuildRank;
}

void BossKilledBC(Reply& r) {
    if (!r.msg.stGuildInfo) return;
    Screens().ScreenTip().ShowTV(GameTxt(eGTDGuildBossBeKill, Literal(r.msg.stGuildInfo->szName), r.msg.uData2));
}

void TournamentUpdate(Reply& r) {
    // The log takes uData3, while uData4 replaces the guild's total. The log entry is written even
    // without a guild record.
    r.kernel.AddGuildLog(eGOPTournamentScores, r.msg.uData3, Subject(r).szName);
    if (_stGuildInfo* guild = r.kernel.GetGuildInfo()) guild->uTournamentSocres = r.msg.uData4;
}

void Immolate(Reply& r) {
    r.player.GuildImmolate(r.msg.idRole, r.msg.uData2, r.msg.uData3, r.msg.uData4);
}

void Mining(Reply& r) {
    r.player.GuildMining(r.msg.uData2, r.msg.uData3);
}

void MiningBC(Reply& r) {
    _stGuildInfo* guild = r.kernel.GetGuildInfo();
    if (!guild) return;
    guild->ucMineLevel = r.msg.uData4;
    guild->uMineLevelMask = r.msg.uData5;
    // Level and mask are taken over either way; a log entry needs a nonzero amount.
    if (r.msg.uData3 != 0)
        r.kernel.AddGuildLog(eGOPMineLog, r.msg.uData3, Subject(r).szName, std::to_string(r.msg.uData2));
}

constexpr Handler kHandlers[] = {
    {actionFriendInviteOk, FriendInviteOk},
    {actionFriendOnlineNotify, FriendPresence},
    {actionFriendOfflineNotify, FriendPresence},
    {actionComplainPlayerTalk, ComplainPlayerTalk},
    {actionGuildCreate, Create},
    {actionGuildWSetLeader, SetLeader},
    {actionGuildWSetAdmin, SetAdmin},
    {actionGuildWBreak, Dissolve},
    {actionGuildWApplyAccept, ApplyAccept},
    {actionGuildWApplyAcceptFailed, ApplyAcceptFailed},
    {actionGuildWApplyReject, ApplyReject},
    {actionGuildWKickMember, KickMember},
    {actionGuildWSetNotify, SetNotice},
    {actionGuildWSetJoinSetting, SetJoinSetting},
    {actionGuildWGetInfo, GuildInfo},
    {actionGuildWApplyJoin, ApplyJoin},
    {actionGuildBlog, GuildLog},
    {actionGuildWLevelExpTC, LevelAndExp},
    {actionGuildChallengeBossTip, ChallengeBossTip},
    {actionGuildChallengeBoss, ChallengeBoss},
    {actionGuildChallengeBossResult, ChallengeBossResult},
    {actionGuildRankList, GuildRanking},
    {actionGuildBossBC, BossKilledBC},
    {actionGuildTournamentUpdate, TournamentUpdate},
    {actionGuildImmolate, Immolate},
    {actionGuildMining, Mining},
    {actionGuildMiningBC, MiningBC},
};

}  // namespace

HandlerTable GuildHandlers() {
    return kHandlers;
}

}  // namespace tarnvale::replies
