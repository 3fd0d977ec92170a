// Where the go button of each mission and achievement leads.
#include "ui/events/EventUi.h"
#include "ui/events/guiMissionAchievement.h"
#include "ui/events/guiRirActivity.h"

namespace tarnvale {
namespace {

// Each of these answers whether it has led anywhere.

bool ToPage(int32_t page) {
    // Nothing reports back from the move, so an ungated page counts as reached and the caller may
    // close its window.
    GoToHomePage(page);
    return true;
}

// Gates the page behind a system lock. While the system is closed the && stops before the move, so
// the player stays put and the answer is false.
bool ToPage(_eSystemLockType lock, int32_t page) {
    return CheckSystemOpen(lock, true) && ToPage(page);
}

// Like the ungated page, this answers true whatever the world does with the request.
bool ToPlace(guiWorld::Function function) {
    GoToWorld(function);
    return true;
}

// The overloads differ by the leading lock alone, so leaving it out of a call compiles and drops
// the gate.
bool ToPlace(_eSystemLockType lock, guiWorld::Function function) {
    return CheckSystemOpen(lock, true) && ToPlace(function);
}

bool ToWindow(eUIGameWndType window, int32_t nData1 = 0, int32_t nData2 = 0) {
    Gui()->ShowWnd(window, nData1, nData2);
    return true;
}

// The page call answers true, so the && serves as an order: first the world page, then the
// activity window over it, opened on its month tab at the dice sub-tab.
bool ToDice() {
    return ToPage(kNavPageWorld) && ToWindow(eUIRirActivityType, guiRirActivity::kMonthTab, guiRirActivity::kDice);
}

// Same order as for the dice, but the window opens on its other tab at the share sub-tab.
bool ToSharing() {
    return ToPage(kNavPageWorld) && ToWindow(eUIRirActivityType, guiRirActivity::kOtherTab, guiRirActivity::kShare);
}

// A guild id of 0 means the player has no guild and gets the guild list; any other id opens the
// lobby. The join lock is checked before either.
bool ToGuild() {
    return CheckSystemOpen(eSLockGuildJoin, true) &&
           ToWindow(LocalRecord()->idGuild != 0 ? eUIGuildLobbyType : eUIGuildListType);
}

// A type without a case moves nothing and still answers true, which lets the window close.
bool GoDaily(uint32_t type) {
    switch (type) {
        // Logging in has no place to go to, so false keeps the window open.
        case eDMTLogin: return false;
        case eDMTSummon: return ToWindow(eUISpinType);
        case eDMTGuildBossChallenge: return ToGuild();
        case eDMTCampaignPass: return ToPlace(guiWorld::kCampaign);
        case eDMTTowerPass: return ToPlace(eSLockTower, guiWorld::kKingTower);
        case eDMTUpgradeHero:
        // Hero and equipment work share the hero list, which is reached as a home page by its
        // window type and not through ShowWnd.
        case eDMTStrengthenEquipment: return ToPage(eUIHeroListType);
        case eDMTDice: return ToDice();
        case eDMTExpedition: return ToPlace(eSLockExpedition, guiWorld::kExpedition);
        case eDMTPVP: return ToPlace(eSLockPVP, guiWorld::kArena);
        case eDMTShopping: return ToPlace(eSLockShop, guiWorld::kShop);
        case eDMTInbornUpgrade: return ToPage(eSLockInborn, eUIInbornType);
        case eDMTGodEquipmentUpgrade: return ToPage(eSLockGodWeapon, eUIGodWeaponType);
        case eDMTShare: return ToSharing();
        default: return true;
    }
}

// Weekly types are an enumeration of their own, so the same work, such as shopping or the arena,
// needs a second entry here with the same lock as in the daily table.
bool GoWeekly(uint32_t type) {
    switch (type) {
        case eWMTExpeditionLoop: return ToPlace(eSLockExpedition, guiWorld::kExpedition);
        case eWMTShopping: return ToPlace(eSLockShop, guiWorld::kShop);
        case eWMTPVPTimes: return ToPlace(eSLockPVP, guiWorld::kArena);
        case eWMTDiceTimes: return ToDice();
        case eWMTCampaignPass: return ToPlace(guiWorld::kCampaign);
        case eWMTIdleGetCoin: return ToPage(kNavPageWorld);
        case eWMTTowerNormalPass:
        case eWMTTowerAnyRacePass: return ToPlace(eSLockTower, guiWorld::kKingTower);
        case eWMTEquipmentUpgradeTimes:
        case eWMTHeroAwaken:
        case eWMTHeroUpgrade: return ToPage(eUIHeroListType);
        case eWMTLoseActivityTimes: return ToPlace(eSLockActivity, guiWorld::kActivity);
        case eWMTSpinTime: return ToPlace(guiWorld::kSummon);
        default: return true;
    }
}

}  // namespace

bool guiMissionAchievement::OnClickMissionGo(uint32_t eMainType, uint32_t uSubType) {
    // Without a local player no lock or record is consulted, and false leaves the window open.
    if (!LocalPlayer()) return false;
    // Sub-types have meaning within their main type alone. Every main type other than eMMTNormal
    // is read as weekly.
    return eMainType == eMMTNormal ? GoDaily(uSubType) : GoWeekly(uSubType);
}

bool guiMissionAchievement::OnClickAchievementGo(uint32_t type) {
    if (!LocalPlayer()) return false;
    switch (type) {
        // Leads nowhere, and false keeps the window open, as for the daily login.
        case eATNolveFans: return false;
        case eATPvpScores:
        case eATPvpTimes: return ToPlace(eSLockPVP, guiWorld::kArena);
        case eATTeamOfJoker:
        case eATHeroLevel:
        case eATStrengthenMaster: return ToPage(eUIHeroListType);
        case eATCampaign:
        case eATPlayerLevel: return ToPlace(guiWorld::kCampaign);
        case eATExpedition: return ToPlace(eSLockExpedition, guiWorld::kExpedition);
        case eATIdleCollectOfCoin:
        case eATIdleCollectOfEssence: return ToPage(kNavPageWorld);
        case eATLegendOfSummon:
        case eATSpinOQiTotalValue:
        case eATSummonEliteHeroAmount: return ToPlace(guiWorld::kSummon);
        case eATShoppingTimes: return ToPlace(eSLockShop, guiWorld::kShop);
        case eATShereDaytimes: return ToSharing();
        case eATGodWeaponTotalLevel: return ToPage(eSLockGodWeapon, eUIGodWeaponType);
        case eATInbornTotalLevel: return ToPage(eSLockInborn, eUIInbornType);
        case eATRelicEquipmentCollect:
        case eATForbiddenLandLevel: return ToPlace(eSLockForbidden, guiWorld::kForbiddenLand);
        case eATTowerLevel: return ToPlace(eSLockTower, guiWorld::kKingTower);
        case eATTowerLevelHuman:
        case eATTowerLevelBeast:
        case eATTowerLevelShadow:
        // The four race towers lead to the same place as the common tower, but wait on a different
        // lock, which they share.
        case eATTowerLevelGod: return ToPlace(eSLockTowerHuman, guiWorld::kKingTower);
        case eATHeroMissionFinishTime: return ToPlace(eSLockHeroMisson, guiWorld::kHeroMission);
        default: return true;
    }
}

}  // namespace tarnvale
