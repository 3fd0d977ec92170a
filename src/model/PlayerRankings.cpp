// Record holders, battle logs and the player's own ranking entry.
#include <algorithm>

#include "core/kernel/GameKernel.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/RankRecordRewardConfig.h"
#include "engine/base/Format.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

// Matches the uIndexRecorder with which RankRecorderOnNew adds a new step to a ranking's list.
constexpr uint32_t kFirstHolder = 1;
/// Far more record steps than a ranking has; a larger count in a reply is garbage.
constexpr uint32_t kMaxRecordSteps = 0xFFFF;

bool IsLogOf(const _stBattleLog& log, _eActivityType type) {
    return log.ucBattleType == static_cast<uint8_t>(type);
}

// Turns the player's entry into one for the guild: the guild's id and name replace those of the
// role, and ucVipLevel carries the guild's icon. Without guild info the name becomes empty, the
// icon 0, and uKeyValue keeps the value it came with.
void DescribeGuild(_stRankPlayerBase& entry, uint32_t idGuild, eRankType type) {
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    entry.idRole = idGuild;
    entry.szName = guild ? guild->szName : std::string();
    entry.ucVipLevel = guild ? guild->ucIcon : 0;
    if (!guild) return;
    entry.uKeyValue = type == eRTGuildTournamentRank ? guild->uTournamentSocres : guild->uLastSeasonTournamentScores;
}

}  // namespace

// Appends blank entries, so that steps 0 to steps - 1 count as broken before their holders are
// known; RankRecorderUpdatePlayerInfo can then fill them in. A second call for the same type adds
// further entries and does not replace the earlier ones.
void Player::RankRecorderInfoInitialize(uint32_t type, uint32_t steps) {
    if (type >= kRankTypes || steps > kMaxRecordSteps) return;
    for (uint32_t step = 0; step < steps; ++step) {
        _listRankRecorder[type].push_back(std::make_shared<_stRankPlayerBase>());
    }
}

// Takes in a newly set record. The list grows just for the first holder of a step, because its
// length tells how many steps are broken; later holders merely lead to a broadcast.
void Player::RankRecorderOnNew(uint32_t type, uint32_t uMixData, uint32_t uIndexRecorder,
                               std::shared_ptr<_stRankPlayerBase> info, uint32_t idxStep) {
    if (type >= kRankTypes || !info) return;
    if (uIndexRecorder == kFirstHolder) _listRankRecorder[type].push_back(info);

    const _stRankRecordReward* row = RowAt(Tables()->GetRankRewardConfig()->_listData[type], idxStep);
    if (!row) return;
    // A nonzero recorder index picks the first-holder text and 0 picks the other one. An empty
    // text means that this step has no broadcast.
    const std::string text = (uIndexRecorder != 0 ? row->_gtFirstBC : row->_gtContinueBC).GetText();
    if (text.empty()) return;

    Screens().ScreenTip().ShowTV(Format(text, Literal(info->szName), uMixData));
}

_stRankPlayerBase* Player::RankRecorderGetPlayerInfo(uint32_t type, uint32_t step) const {
    return RankRecorderIsRecordBreak(type, step) ? _listRankRecorder[type][step].get() : nullptr;
}

// Replaces the holder of a step that is already broken. A step beyond the list is ignored, so this
// call can never mark a new step as broken.
void Player::RankRecorderUpdatePlayerInfo(uint32_t type, uint32_t step, std::shared_ptr<_stRankPlayerBase> info) {
    if (RankRecorderIsRecordBreak(type, step)) _listRankRecorder[type][step] = std::move(info);
}

// A step is broken when the list reaches it: with 3 entries, steps 0 to 2 are broken and step 3 is
// not. The type is tested first because it indexes the array.
bool Player::RankRecorderIsRecordBreak(uint32_t type, uint32_t step) const {
    return type < kRankTypes && InRange(_listRankRecorder[type], step);
}

// Looks for a broken step whose bit in the reward mask is still clear. With 3 broken steps and
// mask 0b011, step 2 makes the result true. The search stops at kMaskBits, as later steps have no
// bit.
bool Player::RankRecorderHasReward(uint32_t type) const {
    for (uint32_t step = 0; step < kMaskBits && RankRecorderIsRecordBreak(type, step); ++step) {
        if (!HasBit(_playerdata->arrRankRecorderRewardMask[type], step)) return true;
    }
    return false;
}

// With bSynch the given list replaces all logs. Otherwise it must hold exactly one log, which
// overwrites the log with the same id in place or goes to the front of the list.
void Player::AddBattleLog(const std::vector<std::shared_ptr<_stBattleLog>>& listBlog, bool bSynch) {
    if (bSynch) {
        _listBattleLog = listBlog;
        return;
    }
    if (listBlog.size() != 1) return;
    const std::shared_ptr<_stBattleLog> log = listBlog.front();
    const auto known = std::ranges::find(_listBattleLog, log->id, &_stBattleLog::id);
    if (known != _listBattleLog.end()) {
        *known = log;
    } else {
        _listBattleLog.insert(_listBattleLog.begin(), log);
    }
    if (IsLogOf(*log, eActivityTypePVP)) Screens().Pvp().SetPVPRecordNew();
}

uint32_t Player::GetBattleLogAmount(_eActivityType type) const {
    return static_cast<uint32_t>(
        std::ranges::count_if(_listBattleLog, [&](const auto& log) { return IsLogOf(*log, type); }));
}

// The idx counts logs of the given type alone, since the decrement runs only after the type has
// matched. With logs PVP, other, PVP, index 1 of the PVP type gives the third log. Returns null
// when there are too few. The list keeps ownership of the result.
_stBattleLog* Player::GetBattleLogByIndex(_eActivityType type, uint32_t idx) const {
    for (const auto& log : _listBattleLog) {
        if (IsLogOf(*log, type) && idx-- == 0) return log.get();
    }
    return nullptr;
}

// Builds a fresh entry from the local record, so callers may change it freely. The common fields
// are filled first and the ranking then sets its key value; a ranking without a case leaves
// uKeyValue untouched.
std::shared_ptr<_stRankPlayerBase> Player::GetMyRankInfo(eRankType type) const {
    const _stPlayerData& record = *_playerdata;
    auto entry = std::make_shared<_stRankPlayerBase>();
    entry->uFace = record.uFace;
    entry->idRole = record.idRole;
    entry->uTeamPower = _uMaxTeamPower;
    entry->ucVipLevel = record.ucVipLevel;
    entry->uLevel = record.uLevel;
    entry->szName = record.szName;
    entry->uPvpMaxScore = record.uPVPScoreMax;

    switch (type) {
        case eRTPowerRank: entry->uKeyValue = _uMaxTeamPower; break;
        case eRTMapLevelRank: entry->uKeyValue = record.uCampaignLevel; break;
        case eRTTowerNormalRank:
        case eRTTowerRaceHuman:
        case eRTTowerRaceBeast:
        case eRTTowerRaceShadow:
        case eRTTowerRaceGod:
            // The offset works because the tower rankings and the tower activities are numbered in
            // the same order, the normal tower first. A ranking 2 past eRTTowerNormalRank reads
            // the activity 2 past eActivityTypeTower. Reordering either enum breaks this.
            entry->uKeyValue = record.arrActivityPassStep[eActivityTypeTower + (type - eRTTowerNormalRank)];
            break;
        case eRTBasePvpRank:
            entry->uKeyValue = record.usPVPRank;
            entry->uKeyExt1 = record.uPVPScore;
            break;
        case eRTTournamentRank: entry->uKeyValue = record.uTournamentScore; break;
        case eRTTournamentLastSeasonRank: entry->uKeyValue = record.uTournamentScoreLastSeason; break;
        case eRTWorldBossRank: entry->uKeyValue = record.uWorldBossMaxDamage; break;
        // This case comes after the common fields, because DescribeGuild overwrites some of them.
        case eRTGuildTournamentRank:
        case eRTGuildTournamentLastRank: DescribeGuild(*entry, record.idGuild, type); break;
        default: break;
    }
    return entry;
}

}  // namespace tarnvale
