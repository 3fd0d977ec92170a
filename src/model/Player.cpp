/*
 * Sets up the signed-in player's role and looks after the simple values of its record, such as
 * level, face frames and name. Create has to receive a full player record, because the other
 * methods read it without testing for null. Limits and prices are worked out from the data tables
 * at each call, so they follow the record without being stored. A feature mark is set locally and
 * then reported, whereas a new name waits for the server's success.
 */
#include "model/Player.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/kernel/GameKernel.h"
#include "core/screens/FeatureLocks.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/VipConfig.h"
#include "map/GameMapBlock.h"
#include "model/PlayerBookkeeping.h"
#include "net/session/Network.h"
#include "net/wire/ActionFlag.h"
#include "net/wire/SocialRecords.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

constexpr uint32_t _MAX_BACKPACK_SIZE_ = 500;
constexpr uint32_t kRankListMaxAgeSeconds = 600;

void ShowUnlockTips(GameDataConfig::LockCondition column, uint32_t reached) {
    const GameDataConfig& config = *Tables()->GetGameConfig();
    for (int32_t lock = 0; lock < eSLockTypeMax; ++lock) {
        // The value must match exactly: a lock at 10 is announced when 10 is reached and not again
        // at 11.
        if (config.arrLock_Condition[lock][column] != reached) continue;
        const std::string tip = config.arrLock_Tips[lock].GetText();
        if (!tip.empty())
            Screens().World().ShowUnlockTips(lock, tip,
                                             config.arrLock_Condition[lock][GameDataConfig::kLockAnnounceStyle]);
    }
}

}  // namespace

Player::Player() = default;
Player::~Player() = default;

bool Player::Create(std::shared_ptr<_stRoleInfo> info) {
    // Null when the record is a plain role's, which makes Create fail before the base class takes
    // the record over.
    _playerdata = std::dynamic_pointer_cast<_stPlayerData>(info);
    return _playerdata && IPlayer::Create(std::move(info));
}

bool Player::Initialize() {
    IPlayer::Initialize();
    bookkeeping::ShareDefenceRecords(*this);
    _arrBackpack[eBackpackTypeNormal] = std::make_unique<ItemPackage>(this, eBackpackTypeNormal);
    _arrBackpack[eBackpackTypeNormal]->SetOpenSize(_MAX_BACKPACK_SIZE_);
    _arrBackpack[eBackpackTypeAdventure] = std::make_unique<ItemPackage>(this, eBackpackTypeAdventure);
    ResetAdventureBackpackSize();
    SetGameActivity(eActivityTypeCampaign);
    return true;
}

const VipData* Player::GetVipData() const {
    return Tables()->GetVipConfig()->GetVipData(_playerdata->ucVipLevel);
}

uint32_t Player::GetHeroSlotsCap() const {
    const VipData* vip = GetVipData();
    if (!vip) return 0;
    // With 100 default slots, 20 from the VIP row and 10 bought, the cap is 130.
    return Tables()->GetGameConfig()->_uMolinDefaultSlots + vip->_uHeroPackageSize + _playerdata->usMolinSlotExtendSize;
}

uint32_t Player::GetExtendMolinSlotsCost() const {
    const GameDataConfig& config = *Tables()->GetGameConfig();
    const auto& costs = config._listMolinExtendCostDiamond;
    if (costs.empty()) return 0;
    const uint32_t slotsEach = config._uMolinExtendSlotsOneTime;
    const size_t bought = slotsEach == 0 ? 0 : _playerdata->usMolinSlotExtendSize / slotsEach;
    // With 5 slots per purchase and 15 already added, 3 purchases were made and the fourth price
    // applies. Past the end of the list the last price stays in force.
    return costs[std::min(bought, costs.size() - 1)];
}

uint32_t Player::GetCurrentLevelNeedExp() const {
    const auto& needs = Tables()->GetGameConfig()->_listPlayerExp;
    // The list is indexed by the level itself. A level outside it gets the largest value, which
    // serves as "no further level".
    return InRange(needs, GetLevel()) ? needs[GetLevel()] : std::numeric_limits<uint32_t>::max();
}

uint32_t Player::GetGrowDays() const {
    return DaysSinceCreation(*this) + 1;
}

uint32_t Player::getCurrentInstallGodWeaponType() const {
    return _playerdata->ucGodEquipmentInstall;
}

void Player::SetBattleGameBlock(GameMapBlock* block) {
    _gameblockBattle = block;
}

GameMapBlock* Player::GetBattleGameBlock() const {
    return _gameblockBattle.Get();
}

void Player::SetLevel(uint32_t level) {
    // The level is stored before the tips and counters are told about it.
    _playerdata->uLevel = level;
    ShowUnlockTips(GameDataConfig::kLockPlayerLevel, level);
    SetAchievementData(eATPlayerLevel, level);
    SetTrials(*this, {eLTMTPlayerLevelReach0}, level);
}

void Player::OnCampaignLevelReach(uint32_t mapLevel) {
    ShowUnlockTips(GameDataConfig::kLockMapLevel, mapLevel);
}

bool Player::IsUnlockFaceFrame(uint32_t idx) const {
    return idx == 0 || GetUnlockFaceFrameTimes(idx) != 0;
}

void Player::UnlockFaceFrame(uint32_t idx) {
    AddAt(_playerdata->arrFaceFrame, idx, 1);
    // The count is read after the addition, so the mark for a new frame appears at the first
    // unlock and not at repeats.
    if (GetUnlockFaceFrameTimes(idx) == 1) Screens().Setting().SetNewFaceRP();
}

uint32_t Player::GetUnlockFaceFrameTimes(uint32_t idx) const {
    return ValueAt(_playerdata->arrFaceFrame, idx);
}

void Player::SetNewFunctionOpenMask(_eSystemLockType func) {
    auto& seen = _playerdata->arrFunctionOpenMask;
    // A copy, since `seen` refers to the record itself. Comparing the two avoids a request when
    // the feature was already marked.
    const auto before = seen;
    SetWideBit(seen, func);
    if (seen != before) Net()->Request_Action(actionSetOpenFuncMaskBits, seen[0], seen[1]);
}

bool Player::IsNewFunction(_eSystemLockType func) const {
    return CheckSystemOpen(func) && !HasWideBit(_playerdata->arrFunctionOpenMask, func);
}

void Player::ChangeName(const std::string& name) {
    // Kept aside until OnChangeNameSuccess; until then the record shows the old name.
    _strLastChangeName = name;
    _stNameInfo info;
    info.szName = name;
    Net()->Request_Action(actionChangeName, info);
}

void Player::OnChangeNameSuccess() {
    // The free rename is used up only now, so that a refused name costs nothing.
    _playerdata->uMyFlag |= Bit(eChangeNameFlag);
    // Takes the pending name and leaves it empty, so this must run once for each successful
    // ChangeName.
    _playerdata->szName = std::exchange(_strLastChangeName, {});
    Screens().Manager().UpdateWnd(eUINavFrame);
    // The reset comes before the check, so that a ranking list fetched less than 600 seconds ago
    // does not hold back the new request.
    Kernel()->ResetRankListRequestTime();
    Kernel()->CheckRequestRankList(eRTBasePvpRank, kRankListMaxAgeSeconds);
}

}  // namespace tarnvale
