#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/base/GameEnums.h"
#include "core/base/Singleton.h"
#include "engine/host/Calendar.h"
#include "net/wire/Messages.h"
#include "net/wire/Protocol.h"

namespace tarnvale {

// Another player's profile and the server time at which it arrived.
struct RoleInfoCache {
    std::shared_ptr<_stRoleInfo> _info;
    uint32_t _time = 0;
};

// Stands between the message layer and the model: it keeps the server clock and the heartbeat, enters the game, applies
// every server message and holds the lists that the server has sent. Look-ups that find nothing answer null or 0.
class GameKernel : public Singleton<GameKernel> {
public:
    template <class Record>
    using List = std::vector<std::shared_ptr<Record>>;
    using RankList = List<_stRankPlayerBase>;

    static constexpr uint32_t kChatChannels = 6;
    static constexpr uint32_t kPvpTargets = 5;
    static constexpr uint32_t kGuildRankTypes = 2;
    static constexpr uint32_t kRankTypes = 19;
    static constexpr uint32_t kXGameRankTypes = 4;
    static constexpr uint32_t kPeakRankPages = 10;
    // Lower role ids are rows of the robot table.
    static constexpr uint32_t kRobotTableIdLimit = 100000;
    static constexpr uint32_t kNotRanked = 0xFFFFFFFF;
    // In place of an id: every one.
    static constexpr uint32_t kAll = 0xFFFFFFFF;

    // Life cycle
    void Process();
    // A record that is not of the command's own class is not applied.
    void OnMsgCallback(eProtocalCommand cmd, const MSG_INFO& result);
    void OnEnterGame();
    void OnReconnectBegin();
    // Grows with every message, so that windows can tell when a derived value is stale.
    uint32_t GetMsgCallbackTimes() const { return _idMsgCallbackTime; }
    // Makes the heartbeat due within the next steps.
    void HurryFeel();

    // The server clock, in seconds since 1970. Days and weeks are those of UTC+8.
    uint32_t GetServerTime(bool bClamp = true) const;
    DateTime GetServerDateTime() const;
    std::string GetServerDateTimeString() const;
    uint32_t GetWeekDay() const;  // Sunday is 0
    uint32_t GetMonthDay() const;
    uint32_t GetServerTodayEndTime() const;
    uint32_t GetServerMonthEndTime() const;
    uint32_t GetMonthEndLeaveTime() const;
    uint32_t GetWeekEndLeaveTime() const;
    uint32_t GetOpenWeeks() const;
    uint32_t GetServerDays() const;
    uint32_t GetPlayerDays() const;
    uint32_t GetServerBornTime() const { return _uServerBornTime; }
    uint32_t GetServerUpdateNeedMinutes() const { return _uServerUpdateMinutes; }
    uint32_t GetServerUpdateForceExitLeaveSeconds() const;

    // The account's roles
    uint32_t GetRoleListAmount() const;
    _stRoleSynch* GetRoleInfoInRoleListByIDX(int32_t idx) const;
    void ClearRoleList() { _listRoleInfo.clear(); }
    void AddRoleListInfo(std::shared_ptr<_stRoleSynch> info);

    // Mails, newest first
    void AddMail(std::shared_ptr<_stMailInfo> mail);
    uint32_t GetMailAmount() const;
    _stMailInfo* GetMailByIdx(uint32_t idx) const;
    _stMailInfo* GetMail(uint32_t idMail) const;
    // Also tells the server.
    void DeleteMail(uint32_t idMail);

    // Friends
    _stPlatformFriend* GetFriend(uint32_t idRole) const;
    uint32_t GetFriendAmount(eFriendSNSFlag ucSNS) const;
    _stPlatformFriend* GetFriendByIdx(eFriendSNSFlag ucSNS, uint32_t idx) const;
    void DeleteFriend(uint32_t idRole);
    uint32_t GetFriendSearchResultAmount() const;
    _stRankPlayerBase* GetFriendSearchPlayerInfoByIdx(uint32_t idx) const;

    // Chat
    uint32_t GetChatListAmount(uint32_t ch) const;
    _stTalkInfo* GetChatInfoByIDX(uint32_t ch, uint32_t idx) const;
    // Adds a banner's text to the system channel.
    void AddChatTV(const std::string& szContext);
    // Blanks the talker's lines; they keep their places.
    void RemoveChatByTalkerId(uint32_t idTalker);

    // Profiles: a robot's, the player's own, or one that arrived in the last 15 minutes
    void AddPlayerInfoPool(std::shared_ptr<_stRoleInfo> info);
    std::shared_ptr<_stRoleInfo> GetPlayerInfoFromPool(uint32_t idRole, bool bIncludePeakRankList = false) const;

    // Arena opponents
    _stRoleSynch* GetPvpTargetInfo(uint32_t idx) const;
    void ClearPvpTargetInfo() { arrPVPTargets = {}; }

    // Guilds
    _stGuildInfo* GetGuildInfo() const { return _myGuildInfo.get(); }
    uint32_t GetGuildSearchListAmount() const;
    _stGuildInfo* GetGuildSearchInfoByIDX(uint32_t idx) const;
    _stGuildInfo* GetGuildSearchInfo(uint32_t id) const;
    uint32_t GetGuildApplyAmount() const;
    _stGuildApply* GetGuildApplyPlayerInfoByIDX(uint32_t idx) const;
    _stGuildApply* GetGuildApplyPlayerInfo(uint32_t idTarget) const;
    // Replaces the same player's earlier application.
    void AddGuildApply(std::shared_ptr<_stGuildApply> apply);
    void DeleteGuildApply(uint32_t idTarget);
    void AddGuildLog(eGuildOption op, uint32_t uData, const std::string& szOpName = {},
                     const std::string& szTagName = {});
    const List<_stGuildInfo>& GetGuildRankList(eGuildRankType type) const;

    // Rankings. The Check functions ask the server unless they did so within the interval.
    void CheckRequestRankList(eRankType type, uint32_t uLimitTime);
    void CheckRequestXGameRankList(_eXGameRankType type);
    void CheckRequestPeakPVPRank(int32_t idxPage);
    void ResetRankListRequestTime();
    uint32_t GetRankListCnt(eRankType type) const;
    _stRankPlayerBase* GetRankMemberByIdx(eRankType type, uint32_t idx) const;
    _stRankPlayerBase* GetRankMemberById(eRankType type, uint32_t id) const;
    // Counted from 1, or kNotRanked.
    uint32_t GetMyRankInRankList(eRankType type) const;
    void UpdateRankListInfo(eRankType type, uint32_t idRole, uint32_t uKeyValue);
    void UpdateHightLadderRankListInfo(std::shared_ptr<_stRankPlayerBase> info, eRankType type);
    uint32_t GetXGameMyRank(_eXGameRankType type) const;
    uint32_t GetXGameRankListCnt(_eXGameRankType type) const;
    _stRankPlayerBase* GetXGameRankMemberByIdx(_eXGameRankType type, uint32_t idx) const;
    uint32_t GetGuessTotalAmount() const { return _uPeakAreaGuessTotal; }
    uint32_t GetPeakRankListCnt(int32_t idxPage) const;
    _stRankPlayerBase* GetPeakRankInfoByIdx(int32_t idxPage, int32_t idx) const;
    uint32_t GetPeakPVPTimeKey() const { return _uPeakPVPTimeKey; }

    // Hero popularity
    uint32_t GetHotHeroInfoAmount() const;
    uint32_t GetHotHeroSamplingPlayer() const { return _uHotHeroSamplingAmount; }
    uint32_t GetHotHeroInfoMolinId(uint32_t idx) const;
    // The share of the sampled players who use the hero.
    float GetHotHeroInfoHotValue(uint32_t idx) const;
    bool isTop10HotHero(uint32_t idM) const;

    // What the server has sent. The reply handlers write these; everything else reads them.
    List<_stRoleSynch> _listRoleInfo;
    std::shared_ptr<_stPlayerData> _stPlayerInfo;
    List<_stMailInfo> _listMail;
    List<_stPlatformFriend> _listFriends;
    RankList _listFriendSearchResult;
    std::array<List<_stTalkInfo>, kChatChannels> _arrChatList;
    std::vector<RoleInfoCache> listPlayerInfoPool;
    std::array<std::shared_ptr<_stRoleSynch>, kPvpTargets> arrPVPTargets;
    std::shared_ptr<_stGuildInfo> _myGuildInfo;
    List<_stGuildInfo> _listGuildSearch;
    List<_stGuildApply> _listGuildApply;
    List<_stGuildBlog> _listGuildBlog;
    std::array<List<_stGuildInfo>, kGuildRankTypes> arrGuildRankList;
    std::array<RankList, kRankTypes> _arrRankList;
    std::array<RankList, kXGameRankTypes> _arrXGameRankList;
    std::array<uint32_t, kXGameRankTypes> _arrXGameMyRank{};
    std::array<RankList, kPeakRankPages> _arrPeakPVPRankList;
    std::vector<uint32_t> _listHotHeroInfo;  // hero id in the high half, count in the low half
    uint32_t _uHotHeroSamplingAmount = 0;
    uint32_t _uPeakAreaGuessTotal = 0;
    uint32_t _uPeakPVPTimeKey = 0;
    uint32_t _uServerBornTime = 0;
    uint32_t _uWorldBossHP = 0;
    uint32_t _uServerUpdateMinutes = 0;
    uint32_t _uSevrerUpdateForceExitTimes = 0;

    bool IsEnterGame() const { return _bEnterGame; }
    /// A heartbeat has gone out and its reply, which counts the time online, has not come yet.
    bool IsFeelAwaited() const { return _fFeelTimeLeave <= 0; }
    // Seconds spent in the game during this run.
    float GetTodayOnlineTime() const { return _fTodayOnlineTime; }

private:
    void OnMsgCallback_RoleList(const MSG_INFO_ROLELIST& msg);
    void OnMsgCallback_Rank(const MSG_INFO_RANK_LIST& msg);
    void OnMsgCallback_FriendList(const MSG_INFO_FRIEND_LIST& msg);
    void OnMsgCallback_Mail(const MSG_INFO_MAIL& msg);
    void OnMsgCallback_Feel(const MSG_INFO_FEEL& msg);
    void OnMsgCallback_Action(const MSG_INFO_ACTION& msg);
    void OnMsgCallback_Talk(const MSG_INFO_TALK& msg);
    void RequestWhenDue(std::span<uint32_t> lastTimes, uint32_t uList, uint32_t uInterval, uint32_t uAction);

    bool _bEnterGame = false;
    bool _bFirstEnterGame = true;
    float _fTodayOnlineTime = 0;
    float _fFeelTimeLeave = 0;  // milliseconds; at or below 0 while a heartbeat reply is awaited
    uint32_t _uLastServerFeelTime = 0;
    float _fPassTimeFromLastFeel = 0;
    uint32_t _idMsgCallbackTime = 0;
    std::array<uint32_t, kRankTypes> _arrRequestRankLastTime{};
    std::array<uint32_t, kXGameRankTypes> _arrRequestXGameRankLastTime{};
    std::array<uint32_t, kPeakRankPages> _arrRequestPeakPVPRankLastTime{};
};

inline GameKernel* Kernel() {
    return GameKernel::Instance();
}

}  // namespace tarnvale
