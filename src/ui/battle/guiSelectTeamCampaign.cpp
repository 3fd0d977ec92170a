// The campaign's part of team selection: the strip of levels, the shortcuts around it and their badges.

#include "data/GameText.h"
#include "data/tables/CampaignLevelConfig.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/guiSelectTeam.h"
#include "ui/events/guiCampaignSupply.h"
#include "ui/events/guiMainMission.h"

namespace tarnvale {
namespace {

constexpr uint32_t kStripCells = 7;
constexpr uint32_t kBossEvery = 5;
/// The first cells of the strip are authored with these four pictures.
enum Flag { kPassedBoss, kPassedLevel, kComingBoss, kComingLevel };

// The first six badge numbers index kBadgePaths, and IsRedPointLogic switches on them, so a new
// badge needs its path at the same place in the list.
enum Badge : uint32_t { kSupply, kAbyss, kFirstPurchase, kPack, kFund, kFreeSpin };
constexpr const char* kBadgePaths[] = {"Image (RT)/Button (supply)/new", "Button (abyssland)/new",
                                       "Image (RT)/Button (first)/new",  "Image (RT)/Button (iap)/new",
                                       "Image (RT)/Button (fund)/new",   "Image (RT)/Button (s100)/new"};
// Kept out of kBadgePaths because no rule recomputes it: a lost fight lights it and a press on the
// bow clears it.
constexpr const char* kSpeedBowBadge = "Button (seepbow)/new";

// These values are the argument of OnClickIAPRecommend and are separate from the badge numbers
// above.
enum Recommendation : int32_t { kRecommendFirstPurchase, kRecommendPack, kRecommendFund };
// The market's tabs, which also number its badges, and the bits of the funds that they sell.
constexpr int32_t kMarketPage = 1;
constexpr int32_t kMarketPackTab = 6;
constexpr int32_t kMarketFundTab = 5;
// Bits in the player's uFundIAPMask; a set bit means that the offer is no longer made.
constexpr uint32_t kPackFundBit = 4;
constexpr uint32_t kFundBit = 0;

constexpr float kTipGuardTime = 0.5f;

}  // namespace

void guiSelectTeam::BindCampaign() {
    _tfCampaign = Require("Image(Context)/Image (campaign)");
    for (const Node* cell : RequireAll(_tfCampaign, "Image (levels)/Image ({0})", kStripCells)) {
        // Must run before the first redraw, while the cells still hold their authored pictures,
        // because UpdateLevelStrip overwrites them. One picture is stored per cell, but only the
        // first four, in the order of Flag, are used.
        _arrCampaignSprite.push_back(cell->Require<Image>("image (flag)")->GetSprite());
        cell->Require<Button>()->onClick.Add([this] { OnClickCampaignLevel(); });
    }
    const std::string title = "Image(Context)/Image (campaign)/";
    OnClick(title + "Button (ChapterReward)", [this] { OnClickChapterReward(); });
    OnClick(title + "Button (abyssland)", [this] { OnClickAbyssLand(); });
    OnClick(title + "Button (seepbow)", [this] { OnClickSpeeBow(); });
    OnClick(title + "Image (RT)/Button (helphero)", [this] { OnClickShowHelpHero(false); });
    OnClick(title + "Image (RT)/Button (s100)", [this] { OnClickFree100(); });
    OnClick(title + "Image (RT)/Button (first)", [this] { OnClickIAPRecommend(kRecommendFirstPurchase); });
    OnClick(title + "Image (RT)/Button (iap)", [this] { OnClickIAPRecommend(kRecommendPack); });
    OnClick(title + "Image (RT)/Button (fund)", [this] { OnClickIAPRecommend(kRecommendFund); });
    OnClick(title + "Image (RT)/Button (supply)", [this] { OnClickCampaignSupply(); });
    OnClick("Image(Context)/Image (CampaignTip)", [this] { OnClickCampaignTip(); });
    OnClick("Image(Context)/Image (CampaignTip)/Talk", [this] { OnClickCampaignTip(); });
}

void guiSelectTeam::UpdateCampaignTitle(const Player& player) {
    // The title shows the scene of the level to be fought next, not of the last one passed. After
    // the final level there is no such row and scene 1 is used.
    const CampaignLevelData* next = Tables()->GetCampaignLevelConfig()->GetLevelData(player.GetMaxMapLev() + 1);
    const uint32_t scene = next ? next->idCampaignScene : 1;
    // The picture is loaded only when the scene changes. The stored number starts at 0, so the
    // first redraw loads one for any scene from 1 up.
    if (std::exchange(_idxCampaignTitleBG, scene) != scene) {
        const Sprite* picture = LoadSprite(Format("icon/Img_campaigntitle_{0}", scene));
        SetSprite(_tfCampaign, "Image (levels)/Image", picture ? picture : LoadSprite("icon/Img_campaigntitle_1"));
    }
    UpdateShortcuts(player);
    UpdateLevelStrip(player.GetMaxMapLev());
    UpdateChapterReward(player);
}

void guiSelectTeam::UpdateShortcuts(const Player& player) {
    const _stPlayerData& record = *player._playerdata;
    Node* bow = _tfCampaign->Require("Button (seepbow)");
    SetText(bow, "Text(Uses)",
            Format("{0}/{1}", record.usSpeedBowLeaveTimes, Tables()->GetGameConfig()->_uSpeedBowBuyOneTimes));
    SetShown(bow, CheckSystemOpen(eSLockSpeedBow));

    const Node* column = _tfCampaign->Require("Image (RT)");
    const bool supplies = CheckSystemOpen(eSLockCampaignSupply);
    const size_t supplySteps = Tables()->GetMissionActivityConfig()->vecCampaignSupplyReward.size();
    // The step counts the supplies already collected, so the button goes away once it reaches the
    // length of the reward list.
    SetShown(column, "Button (supply)", supplies && record.ucCampaignSupplyGotStep < supplySteps);
    SetShown(column, "Button (s100)", !CheckSystemOpen(eSLockGodWeapon));

    // One offer at a time.
    const auto lacksFund = [&](uint32_t bit) {
        // Also false while the supply system is closed, which hides both the pack and the fund.
        return supplies && !(record.uFundIAPMask & GobalFun::GetBitsMask(bit));
    };
    const bool selling = CheckSystemOpen(eSLockResest);
    // The first purchase keeps its place after the player has paid, for as long as one of its
    // rewards waits to be collected. Then the pack follows, and the fund comes last, once the
    // pack's bit is set.
    const bool first = record.uTotalIAP == 0 || IsRedPointLogic(kFirstPurchase);
    SetShown(column, "Button (first)", selling && first);
    SetShown(column, "Button (iap)", selling && !first && lacksFund(kPackFundBit));
    SetShown(column, "Button (fund)", selling && !first && !lacksFund(kPackFundBit) && lacksFund(kFundBit));
}

void guiSelectTeam::UpdateLevelStrip(uint32_t passed) {
    // Starts two levels before the last one passed, so from 3 passed levels on the next level
    // stands in the fourth cell. With 12 passed the strip runs from 10 to 16: 10 is a beaten boss,
    // 13 is next and 15 is a boss to come. With none passed it starts at 1, which is itself the
    // next level.
    uint32_t level = passed > 3 ? passed - 2 : 1;
    for (Node* cell : RequireAll(_tfCampaign, "Image (levels)/Image ({0})", kStripCells)) {
        const bool boss = level % kBossEvery == 0;
        const Flag flag = level <= passed ? (boss ? kPassedBoss : kPassedLevel) : (boss ? kComingBoss : kComingLevel);
        const bool next = level == passed + 1;
        // Near the end of the campaign the strip would run past the last level, so those cells are
        // hidden.
        SetShown(cell, level <= Tables()->GetCampaignLevelConfig()->_uMaxLevel);
        SetSprite(cell, "image (flag)", _arrCampaignSprite[flag]);
        Node* label = cell->Require(kLabel);
        SetShown(label, next);
        SetText(label, "", guiManager::GetLevelFormat(level));
        SetShown(label, "new", next && Gui()->HasRedPoint(eUIMainMissionType));
        ++level;
    }
}

void guiSelectTeam::UpdateChapterReward(const Player& player) {
    const auto& steps = Tables()->GetCampaignLevelConfig()->_listCampaignLevelRewaard;
    const size_t step = player._playerdata->ucCampaignLevelRewardStep;
    Node* button = _tfCampaign->Require("Button (ChapterReward)");
    SetShown(button, step < steps.size());
    // Once every step has been collected there is no entry to read, and indexing below would go
    // past the list.
    if (step >= steps.size()) return;

    Button* slot = button->Require<Button>("Slot");
    // The first key is the level to reach and the second the reward. With 40 needed and 37 passed,
    // the slot shows that 3 are left.
    const uint32_t needed = steps[step].uKey1;
    const bool ready = player.GetMaxMapLev() >= needed;
    UpdateRewardSlot(steps[step].uKey2, std::array{slot});
    SetShown(slot->GetNode(), "Text(Ready)", ready);
    SetShown(slot->GetNode(), "Text(Needed)", !ready);
    if (!ready) FormatFill(slot->GetNode(), "Text(Needed)", needed - player.GetMaxMapLev());
}

// --- Badges

bool guiSelectTeam::IsRedPointLogic(uint32_t index) {
    const Player* player = LocalPlayer();
    if (!player) return false;
    switch (index) {
        // The combined badge follows only the supplies and the abyss; the offers and the free
        // spins do not light it.
        case kAnyBadge: return IsRedPointLogic(kSupply) || IsRedPointLogic(kAbyss);
        case kSupply: return Gui()->HasRedPoint(eUICampaignSuppyType);
        case kAbyss: return CheckSystemOpen(eSLockAbyssLand) && player->GetMoney(eMoneyAbyssLandTicket) > 0;
        case kFirstPurchase:
            // Lit after a lost fight until the player opens the offer, provided nothing has been
            // bought yet, or whenever a reward of the first purchase can be collected.
            return (_bRPFirstIAP && player->_playerdata->uTotalIAP == 0) ||
                   player->isCanGetFirstIAPReward(Player::kAnyFirstIAPReward);
        case kPack: return Gui()->HasRedPoint(eUIMarketType, kMarketPackTab);
        case kFund: return Gui()->HasRedPoint(eUIMarketType, kMarketFundTab);
        case kFreeSpin: return Gui()->HasRedPoint(eUISpin100Type);
        default: return uiGameWnd::IsRedPointLogic(index);
    }
}

void guiSelectTeam::UpdateHelpRedPoint() {
    // _tfCampaign is null until OnCreate has run, and badges may be refreshed before that. Find is
    // used so that a badge absent from the layout is passed over.
    for (uint32_t i = 0; _tfCampaign && i < std::size(kBadgePaths); ++i) {
        if (Node* badge = _tfCampaign->Find(kBadgePaths[i])) SetShown(badge, IsRedPointLogic(i));
    }
    uiGameWnd::UpdateHelpRedPoint();
}

void guiSelectTeam::OnCampaignChallengeLose() {
    const Player* player = LocalPlayer();
    if (!player || !_tfCampaign) return;
    // Below level 65 a defeat in the campaign points the player to the borrowed heroes. Otherwise
    // it points to the first purchase and, once open, to the supplies.
    if (_currentActivity == eActivityTypeCampaign && player->GetMaxMapLev() < _HELP_HERO_CAMPAIGN_LEVEL_LIMIT_) {
        SetShown(_tfCampaign, "Image (RT)/Button (helphero)/new", true);
    } else {
        _bRPFirstIAP = true;
        if (CheckSystemOpen(eSLockCampaignSupply)) Gui()->GetCampaignSupplyWnd()->SetRPAgain();
    }
    // The bow is recommended only when no uses are left, since pressing it leads to buying more.
    if (CheckSystemOpen(eSLockSpeedBow) && player->_playerdata->usSpeedBowLeaveTimes == 0)
        SetShown(_tfCampaign, kSpeedBowBadge, true);
}

// --- Shortcuts

bool guiSelectTeam::CheckPastOpening() {
    const Player* player = LocalPlayer();
    if (!player) return false;
    // The last guided level itself must be passed; a player who has only just reached it passes
    // too, only when the count is above it.
    if (player->GetMaxMapLev() > kLastGuidedLevel) return true;
    Gui()->ShowTips(GameTxt(eGTNewLearnFinishTip), Color::Green());
    return false;
}

void guiSelectTeam::OnClickCampaignLevel() {
    Gui()->ShowWnd(eUIMainMissionType, Gui()->HasRedPoint(eUIMainMissionType, guiMainMission::kWorldMapBadge) ? 1 : 0);
}

void guiSelectTeam::OnClickChapterReward() {
    if (CheckPastOpening()) Gui()->ShowWnd(eUIChapterRewardType);
}

void guiSelectTeam::OnClickAbyssLand() {
    if (CheckPastOpening() && CheckSystemOpen(eSLockAbyssLand, true)) Gui()->ShowWnd(eUIAbyssLandType);
}

void guiSelectTeam::OnClickFree100() {
    if (!CheckPastOpening()) return;
    // Cleared by hand so that it goes out at the press; the next UpdateHelpRedPoint works it out
    // again.
    SetShown(_tfCampaign, kBadgePaths[kFreeSpin], false);
    Gui()->ShowWnd(eUISpin100Type);
}

void guiSelectTeam::OnClickIAPRecommend(int32_t idx) {
    // While a tutorial event runs, leaving for a shop would pull the player away from the window
    // it is using.
    if (Screens().Help().IsMainEventRunning()) return;
    if (idx == kRecommendFirstPurchase) {
        _bRPFirstIAP = false;
        return Gui()->ShowWnd(eUICommonType, eCDTFirstIAP);
    }
    // Leaving opens the world page when the campaign is active, so the market page must be asked
    // for afterwards. Passing false gets past the check that holds guided players here.
    OnClickBack(false);
    Screens().NavFrame().ShowNavPage(kMarketPage, idx == kRecommendPack ? kMarketPackTab : kMarketFundTab);
}

void guiSelectTeam::OnClickCampaignSupply() {
    Gui()->ShowWnd(eUICampaignSuppyType);
}

void guiSelectTeam::OnClickSpeeBow() {
    const Player* player = LocalPlayer();
    const auto& prices = Tables()->GetGameConfig()->_listSpeedBowBuyCost;
    if (!player || prices.empty()) return;
    SetShown(_tfCampaign, kSpeedBowBadge, false);
    // The price follows the number bought today and stays at the last entry once the list runs
    // out: with three prices and five bought, index 2 is used. The check for an empty list above
    // keeps size() - 1 from wrapping around.
    const size_t bought = std::min<size_t>(player->_playerdata->usSpeedBowTodayBuyTimes, prices.size() - 1);
    Gui()->ShowWnd(eUICommonType, eCDTSpeedBowBuy, static_cast<int32_t>(prices[bought]));
}

void guiSelectTeam::OnClickCampaignTip() {
    // Presses in the first half second after opening are ignored, so a hasty tap does not close
    // the tip before it can be read.
    if (Time::RealTime() - _fShowTime >= kTipGuardTime)
        SetShown(GetNode(), "Image(Context)/Image (CampaignTip)", false);
}

}  // namespace tarnvale
