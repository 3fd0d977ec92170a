// The list message, and the rankings that it fills.

#include "core/app/GameApplication.h"
#include "core/base/ExchangeSort.h"
#include "core/kernel/GameKernel.h"
#include "core/kernel/RecordLists.h"
#include "core/screens/Screens.h"
#include "data/GameText.h"
#include "data/GameTextIds.h"
#include "engine/base/Log.h"
#include "model/Player.h"
#include "net/session/Network.h"

namespace tarnvale {
namespace {

using namespace RecordLists;

// What a list message holds, by its third word.
enum ListKind : uint32_t { kListByType = 0, kRecordHolders = 1, kXGameRanking = 2, kPeakPage = 3 };

constexpr uint32_t kSearchByName = 1;
// For the XGame rankings and the peak pages; for the other rankings the caller chooses the
// interval.
constexpr uint32_t kEventRankInterval = 60;
// Applied only when UpdateHightLadderRankListInfo adds an entry. A list from the server is stored
// at the length it has.
constexpr size_t kLadderSize = 50;

// Here uKeyValue is a place, and a smaller one is better. In SortByScore it is a score, and a
// larger one is better, hence the opposite comparison.
void SortByPlace(GameKernel::RankList& list) {
    ExchangeSort(list, [](const auto& a, const auto& b) { return a->uKeyValue > b->uKeyValue; });
}

void SortByScore(GameKernel::RankList& list) {
    ExchangeSort(list, [](const auto& a, const auto& b) { return a->uKeyValue < b->uKeyValue; });
}

void StoreRanking(GameKernel& kernel, const MSG_INFO_RANK_LIST& msg) {
    kernel._arrRankList[msg.ucRankType] = msg.listRankInfo;
    const Player* player = LocalPlayer();
    if (player && msg.ucRankType == eRTBasePvpRank) {
        // The player's own entry takes the place held in the player's data, and the list is sorted
        // again. If the player is not in the list, nothing changes.
        kernel.UpdateRankListInfo(eRTBasePvpRank, player->GetRoleId(), player->GetPlayerData()->usPVPRank);
    }
}

void StoreGuildSearch(GameKernel& kernel, const MSG_INFO_RANK_LIST& msg) {
    Log::Info("查询公会列表");
    kernel._listGuildSearch = msg.listGuildInfo;
    // Only a search by name reports an empty result; any other just leaves the list empty.
    if (msg.listGuildInfo.empty() && msg.uData2 == kSearchByName) {
        Screens().Manager().ShowDialogTip(GameTxt(eGTDGuildSearchEmpty));
    }
}

void StoreGuildMembers(GameKernel& kernel, const MSG_INFO_RANK_LIST& msg) {
    Log::Info("收到公会成员列表");
    const uint32_t idGuild = msg.uData1;
    // The player's own guild is tried first and ends the search, so a copy of it among the search
    // results is not filled. Members of a guild found in neither place are dropped.
    if (_stGuildInfo* own = kernel.GetGuildInfo(); own && own->idGuild == idGuild) {
        own->listGuildMember = msg.listRankInfo;
        return;
    }
    for (const auto& guild : kernel._listGuildSearch) {
        if (guild->idGuild == idGuild) guild->listGuildMember = msg.listRankInfo;
    }
}

void StoreGuildApplications(GameKernel& kernel, const MSG_INFO_RANK_LIST& msg) {
    Log::Info("收到公会申请列表");
    // Merged rather than replaced: earlier applicants stay in the list until DeleteGuildApply
    // removes them.
    for (const auto& apply : msg.listGuildApply) kernel.AddGuildApply(apply);
}

void StoreListByType(GameKernel& kernel, const MSG_INFO_RANK_LIST& msg) {
    // StoreRanking uses the type as an index without a check, so eRTRankMax must not exceed
    // kRankTypes. A type that matches none of these tests is ignored.
    if (msg.ucRankType < eRTRankMax) return StoreRanking(kernel, msg);
    if (msg.ucRankType == eRTGuildSearchResult) return StoreGuildSearch(kernel, msg);
    if (msg.ucRankType == eRTGuildMemberListResult) return StoreGuildMembers(kernel, msg);
    if (msg.ucRankType == eRTGuildApplyListResult) return StoreGuildApplications(kernel, msg);
}

void StoreRecordHolders(const MSG_INFO_RANK_LIST& msg) {
    Player* player = LocalPlayer();
    if (!player || msg.ucRankType >= eRTRankMax) return;
    for (uint32_t step = 0; step < msg.listRankInfo.size(); ++step) {
        // An entry's position in the message is its step, starting from 0. The records are kept by
        // the player, not the kernel, so without a player they are dropped.
        player->RankRecorderUpdatePlayerInfo(msg.ucRankType, step, msg.listRankInfo[step]);
    }
}

}  // namespace

void GameKernel::OnMsgCallback_Rank(const MSG_INFO_RANK_LIST& msg) {
    // The kind decides what the other fields mean. ucRankType is a ranking, an XGame type or a
    // page number, and uData2 is the player's own rank or the total of guesses. An index out of
    // range stores nothing, but the windows are still refreshed.
    const uint32_t kind = msg.uData3;
    if (kind == kListByType) {
        StoreListByType(*this, msg);
    } else if (kind == kRecordHolders) {
        StoreRecordHolders(msg);
    } else if (kind == kXGameRanking && msg.ucRankType < kXGameRankTypes) {
        _arrXGameMyRank[msg.ucRankType] = msg.uData2;
        _arrXGameRankList[msg.ucRankType] = msg.listRankInfo;
    } else if (kind == kPeakPage && msg.ucRankType < kPeakRankPages) {
        // One total serves all pages, so the page that arrived last sets it.
        _uPeakAreaGuessTotal = msg.uData2;
        _arrPeakPVPRankList[msg.ucRankType] = msg.listRankInfo;
    }
    Screens().Manager().UpdateUIInfo();
}

void GameKernel::RequestWhenDue(std::span<uint32_t> lastTimes, uint32_t uList, uint32_t uInterval, uint32_t uAction) {
    const uint32_t now = GetServerTime();
    // With an interval of 60, a list asked for at 1000 is not asked for again before 1060.
    if (uList >= lastTimes.size() || now < lastTimes[uList] + uInterval) return;
    Net()->Request_Action(uAction, uList);
    // Noted when the request is sent, not when the reply comes, so an unanswered request is not
    // repeated until the interval is over.
    lastTimes[uList] = now;
}

void GameKernel::CheckRequestRankList(eRankType type, uint32_t uLimitTime) {
    RequestWhenDue(_arrRequestRankLastTime, type, uLimitTime, actionWRankList);
}

void GameKernel::CheckRequestXGameRankList(_eXGameRankType type) {
    RequestWhenDue(_arrRequestXGameRankLastTime, type, kEventRankInterval, actionWXGameRankList);
}

void GameKernel::CheckRequestPeakPVPRank(int32_t idxPage) {
    // A negative page becomes a huge unsigned number, which the size test in RequestWhenDue turns
    // away.
    RequestWhenDue(_arrRequestPeakPVPRankLastTime, idxPage, kEventRankInterval, actionPeakArenaRankInfo);
}

void GameKernel::ResetRankListRequestTime() {
    // Only the request times are cleared. The lists stay readable until new ones arrive.
    _arrRequestRankLastTime = {};
    _arrRequestXGameRankLastTime = {};
    _arrRequestPeakPVPRankLastTime = {};
}

uint32_t GameKernel::GetRankListCnt(eRankType type) const {
    return Count(ListAt(_arrRankList, type));
}

_stRankPlayerBase* GameKernel::GetRankMemberByIdx(eRankType type, uint32_t idx) const {
    return At(ListAt(_arrRankList, type), idx);
}

_stRankPlayerBase* GameKernel::GetRankMemberById(eRankType type, uint32_t id) const {
    return Find(ListAt(_arrRankList, type), &_stRankPlayerBase::idRole, id);
}

uint32_t GameKernel::GetMyRankInRankList(eRankType type) const {
    const Player* player = LocalPlayer();
    if (!player) return kNotRanked;
    const _stPlayerData& data = *player->GetPlayerData();
    // This rank comes from the player's data, so it is known even when the player is not in the
    // list. A stored 0 means no rank.
    if (type == eRTBasePvpRank) return data.usPVPRank != 0 ? data.usPVPRank : kNotRanked;

    const bool ofGuilds = type == eRTGuildTournamentRank || type == eRTGuildTournamentLastRank;
    const RankList& list = ListAt(_arrRankList, type);
    // In the two guild rankings idRole holds a guild's id, so the player's guild is looked up
    // instead. The rank is the position in the list: the third entry gives 3.
    const auto own = Position(list, &_stRankPlayerBase::idRole, ofGuilds ? data.idGuild : data.idRole);
    return own != list.end() ? static_cast<uint32_t>(own - list.begin()) + 1 : kNotRanked;
}

void GameKernel::UpdateRankListInfo(eRankType type, uint32_t idRole, uint32_t uKeyValue) {
    _stRankPlayerBase* entry = GetRankMemberById(type, idRole);
    // Only an entry already in the list is updated; nobody is added here.
    if (!entry) return;
    entry->uKeyValue = uKeyValue;
    (type == eRTBasePvpRank ? SortByPlace : SortByScore)(_arrRankList[type]);
}

void GameKernel::UpdateHightLadderRankListInfo(std::shared_ptr<_stRankPlayerBase> info, eRankType type) {
    if (info->idRole < kFirstPlayerId) return;
    RankList& ladder = _arrRankList.at(type);
    // The old entry goes first, so that the player does not appear twice.
    EraseFirst(ladder, &_stRankPlayerBase::idRole, info->idRole);
    // The newcomer goes before the first entry with a smaller uKeyExt1, and so behind its equals:
    // among 90, 80, 80, 70 a new 80 comes fourth. If it beats none of a full ladder's 50 entries,
    // it lands last and is cut again below.
    const auto weaker =
        std::ranges::find_if(ladder, [&](const auto& entry) { return entry->uKeyExt1 < info->uKeyExt1; });
    ladder.insert(weaker, std::move(info));
    if (ladder.size() > kLadderSize) ladder.pop_back();
    SortByPlace(ladder);
    if (type != eRTBasePvpRank) return;

    const Player* player = LocalPlayer();
    uint16_t place = 0;
    for (const auto& entry : ladder) {
        // Everyone is renumbered from 1, because one insertion moves the entries after it. The
        // player's own place is copied to the player's data, where GetMyRankInRankList reads it.
        entry->uKeyValue = ++place;
        if (player && entry->idRole == player->GetRoleId()) player->GetPlayerData()->usPVPRank = place;
    }
}

uint32_t GameKernel::GetXGameMyRank(_eXGameRankType type) const {
    // The cast makes a negative type large, so one comparison covers both ends of the range.
    return static_cast<uint32_t>(type) < kXGameRankTypes ? _arrXGameMyRank[type] : 0;
}

uint32_t GameKernel::GetXGameRankListCnt(_eXGameRankType type) const {
    return Count(ListAt(_arrXGameRankList, type));
}

_stRankPlayerBase* GameKernel::GetXGameRankMemberByIdx(_eXGameRankType type, uint32_t idx) const {
    return At(ListAt(_arrXGameRankList, type), idx);
}

uint32_t GameKernel::GetPeakRankListCnt(int32_t idxPage) const {
    // Pages are numbered from 0 to 9, as in CheckRequestPeakPVPRank.
    return Count(ListAt(_arrPeakPVPRankList, idxPage));
}

_stRankPlayerBase* GameKernel::GetPeakRankInfoByIdx(int32_t idxPage, int32_t idx) const {
    return At(ListAt(_arrPeakPVPRankList, idxPage), idx);
}

}  // namespace tarnvale
