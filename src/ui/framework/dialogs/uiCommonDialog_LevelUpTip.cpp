/*
 * Shows one of four announcement panels and, once it is dismissed, carries out what the
 * announcement calls for. ShowLevelTip stores two data words, hides the panels and lets the second
 * word pick the one to fill. OnClickClose reads the same words again to decide between a reward
 * request, a guided visit and nothing more. Show stamps the time from which early taps are
 * counted, so it has to run for each opening.
 */
#include "ui/framework/dialogs/uiCommonDialog_LevelUpTip.h"

#include "core/screens/Screens.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/IdleConfig.h"
#include "ui/battle/guiBattleResult.h"
#include "ui/framework/Ui.h"
#include "ui/framework/tutorial/guiHelp.h"

namespace tarnvale {
namespace {

constexpr float kGuardSeconds = 0.5f;
constexpr size_t kRewardSlots = 5;

/// The guided first visit of a function.
struct Lesson {
    _eSystemLockType lock;
    eUIGameWndType window;
    _eHelpMainEvent helpEvent;
};

constexpr Lesson kLessons[] = {
    {eSLockTower, eUIKingTowerType, eHMEHelpFuncTower},
    {eSLockShop, eUIShopType, eHMEHelpFuncShop},
    {eSLockActivity, eUIActivityType, eHMEHelpFuncActivity},
    {eSLockHeroMisson, eUIHeroMissionType, eHMEHelpFuncHeroMission},
    {eSLockPVP, eUIPvpType, eHMEHelpFuncPVP},
    {eSLockGuildJoin, eUIGuildListType, eHMEHelpFuncGuildOpen},
    {eSLockExpedition, eUIExpeditionType, eHMEHelpFuncExpedition},
};

const LayoutComponent<uiCommonDialog_LevelUpTip> kComponent("uiCommonDialog_LevelUpTip");

// Searches by lock and turns the end of the table into null. The result points into a constant
// table, so it stays valid after the dialog has closed.
const Lesson* LessonOf(int32_t lock) {
    const Lesson* found = std::ranges::find(kLessons, lock, &Lesson::lock);
    return found == std::end(kLessons) ? nullptr : found;
}

// Clears the way before the lesson starts: the battle result is left first, then the team
// selection if it is open, and then the world page comes up. A window that does not exist yet just
// misses its flag; the help event is raised either way.
void Begin(const Lesson& lesson) {
    Gui()->GetBattleResult()->OnClickBack(true);
    if (Gui()->IsWndShow(eUISelectTeamType)) Screens().SelectTeam().OnClickBack(false);
    Gui()->ShowWnd(eUINavFrame, kNavPageWorld);
    if (uiGameWnd* window = Gui()->GetWnd(lesson.window)) window->SetHelpGotoFlag(true);
    Gui()->GetHelpWnd()->ActiveHelpEvent(lesson.helpEvent, 0);
}

/// An income an hour, before and after a map level.
struct Rise {
    float before;
    float after;

    // Needs both the entry of the level and the one before it. With a table of 10 entries, levels
    // 2 to 9 qualify; level 5 reads entries 4 and 5, and 1.5 and 2 a minute become 90 and 120 an
    // hour.
    static std::optional<Rise> At(const std::vector<float>& perMinute, int32_t level) {
        if (level <= 1 || level >= std::ssize(perMinute)) return std::nullopt;
        return Rise{perMinute[level - 1] * 60, perMinute[level] * 60};
    }
    void Fill(Text* label) const {
        // The gain is converted on its own, so it can be one off the difference between the two
        // numbers shown.
        FormatFill(label, FloatToInt(before), FloatToInt(after), FloatToInt(after - before));
    }
};

}  // namespace

bool uiCommonDialog_LevelUpTip::HasLesson(int32_t lock) {
    return LessonOf(lock) != nullptr;
}

void uiCommonDialog_LevelUpTip::OnCreate() {
    _tfLevelInfo = Require("Image(Context)/Image(Info)");
    _tfVip = Require("Image(Context)/Image(vip)");
    _tfFuncUnlock = Require("Image(Context)/Image(fununlock)");
    _tfIdleRewardTip = Require("Image(Context)/Image(idlereward)");
    // The Go button is wired just like the Ok buttons, because OnClickClose decides from the
    // stored words, not from the button, where to go. The idle panel has no button and is itself
    // the thing to tap.
    for (const char* path : {"Image(Info)/Button(Ok)", "Image(vip)/Button(Ok)", "Image(fununlock)/Button(Ok)",
                             "Image(fununlock)/Button(Go)", "Image(idlereward)"})
        CloseOnClick(Format("Image(Context)/{0}", path));
}

void uiCommonDialog_LevelUpTip::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiCommonDialog::Show(nData1, nData2, nData3);
    _fShowTime = Time::RealTime();
}

void uiCommonDialog_LevelUpTip::ShowLevelTip(int32_t nData1, int32_t nData2, const std::string& szTip) {
    // The panel methods and OnClickClose read these members, so they must be set before the
    // switch.
    _nExtData1 = nData1;
    _nExtData2 = nData2;
    for (Node* panel : {_tfLevelInfo, _tfVip, _tfFuncUnlock, _tfIdleRewardTip}) panel->SetActive(false);
    // An unknown mode closes through the base method, which skips both the time guard and the
    // follow-up actions.
    switch (nData2) {
        case kPlayerLevel: return ShowLevel();
        case kFormerVipLevel: return ShowVip();
        case kOpenedLock: return ShowUnlock(szTip);
        case kIdleMapLevel: return ShowIdleIncome();
        // With no panel there would be no way out.
        default: return uiCommonDialog::OnClickClose();
    }
}

void uiCommonDialog_LevelUpTip::ShowLevel() {
    _tfLevelInfo->SetActive(true);
    FormatFill(_tfLevelInfo, "TextMeshPro Text(level)", _nExtData1);
    const auto slots = RequireAll<Button>(_tfLevelInfo, "Grid (Items)/uiSlot ({0})", kRewardSlots);
    // The slots are hidden first, so a level without a reward row leaves none of them visible.
    // Level 1 uses row 0.
    for (const Button* slot : slots) SetShown(slot, false);
    if (const uint32_t* reward = RowAt(Tables()->GetGameConfig()->_listPlayerLevelReward, _nExtData1 - 1))
        UpdateRewardSlot(*reward, slots);
}

void uiCommonDialog_LevelUpTip::ShowVip() {
    _tfVip->SetActive(true);
    // The new level comes from the player's data and only the former one from the caller; without
    // a player the new level reads 0.
    const std::string level = std::to_string(LocalPlayer() ? LocalPlayer()->GetPlayerData()->ucVipLevel : 0);
    SetText(_tfVip, "TextMeshPro Text(level)", level);
    SetText(_tfVip, "TextMeshPro Text(from)", std::to_string(_nExtData1));
    SetText(_tfVip, "TextMeshPro Text(to)", level);
}

void uiCommonDialog_LevelUpTip::ShowUnlock(const std::string& szTip) {
    _tfFuncUnlock->SetActive(true);
    SetText(_tfFuncUnlock, "TextMeshPro Text(tip)", szTip);
    // Exactly one of the two buttons shows. HasLesson uses the same table as the closing code, so
    // a lock with a lesson gets Go and then its guided visit.
    const bool go = HasLesson(_nExtData1) || _nExtData1 == eSLockSpinWish;
    SetShown(_tfFuncUnlock, "Button(Go)", go);
    SetShown(_tfFuncUnlock, "Button(Ok)", !go);
}

void uiCommonDialog_LevelUpTip::ShowIdleIncome() {
    _tfIdleRewardTip->SetActive(true);
    Text* coinLabel = _tfIdleRewardTip->Require<Text>("Image (Context)/TextMeshPro Text(coin)");
    Text* essenceLabel = _tfIdleRewardTip->Require<Text>("Image (Context)/TextMeshPro Text(essence)");
    const IdleConfig& idle = *Tables()->GetIdleConfig();
    const auto coin = Rise::At(idle.listIdleCoinPerMinEveryMapLevels, _nExtData1);
    const auto essence = Rise::At(idle.listIdleEssencePerMinEveryMapLevels, _nExtData1);
    // A level outside either table blanks both labels, so no half-filled comparison appears.
    if (!coin || !essence) {
        for (Text* label : {coinLabel, essenceLabel}) label->SetText("");
    } else if (coin->before == coin->after || essence->before == essence->after) {
        // When one of the incomes has not changed there is no rise to announce. The base method is
        // needed here, since the guard in the override would refuse to close so soon after Show.
        uiCommonDialog::OnClickClose();
    } else {
        coin->Fill(coinLabel);
        essence->Fill(essenceLabel);
    }
}

void uiCommonDialog_LevelUpTip::OnClickClose() {
    // A tap 0.3 seconds after Show does nothing, while one after 0.6 seconds goes through.
    if (Time::RealTime() - _fShowTime < kGuardSeconds) return;
    uiCommonDialog::OnClickClose();
    // Only a player level asks the server for its reward; the request names the level reached.
    if (_nExtData2 == kPlayerLevel) Net()->Request_Action(actionGetPlayerLevelReward, _nExtData1);
    if (_nExtData2 != kOpenedLock) return;
    if (const Lesson* lesson = LessonOf(_nExtData1)) return Begin(*lesson);
    // An opened lock without a lesson hands control back to the world screen, which checks for
    // further tips.
    Screens().World().CheckShowLevelUpgradeTipOrFunUnlcokTip();
}

}  // namespace tarnvale
