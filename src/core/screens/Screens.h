/*
 * Gathers the window interfaces behind one directory, so that game code can call a window without
 * knowing whether it exists. The accessors hold no state: they forward to the static
 * CurrentScreen() of an interface, which gives the bound window or a shared inert object. The
 * lookup is repeated on every call, so fetch the reference anew instead of keeping it: a kept one
 * may outlive its window, or stay on the inert object after a window has appeared.
 */
#pragma once

#include "core/screens/AccountScreens.h"
#include "core/screens/BattleScreens.h"
#include "core/screens/EventScreens.h"
#include "core/screens/FrameworkScreens.h"
#include "core/screens/HeroScreens.h"
#include "core/screens/MapScreens.h"
#include "core/screens/ShopScreens.h"
#include "core/screens/SocialScreens.h"

namespace tarnvale {

// The game's way to the windows: `Screens().Battle().OnResetCardPool()`. A window that does not exist does nothing.
struct ScreenDirectory {
    AccountScreen& Account() const { return AccountScreen::CurrentScreen(); }
    AdventureResultScreen& AdventureResult() const { return AdventureResultScreen::CurrentScreen(); }
    // With no battle window bound, IsOneBloodMode() answers false, so callers get normal damage
    // rules.
    BattleScreen& Battle() const { return BattleScreen::CurrentScreen(); }
    BattleResultScreen& BattleResult() const { return BattleResultScreen::CurrentScreen(); }
    BattleResultAnalysisScreen& BattleResultAnalysis() const { return BattleResultAnalysisScreen::CurrentScreen(); }
    ChannelScreen& Channel() const { return ChannelScreen::CurrentScreen(); }
    ChatScreen& Chat() const { return ChatScreen::CurrentScreen(); }
    // The inert ShowCommonInfo returns null, so its result needs a check before use.
    CommonScreen& Common() const { return CommonScreen::CurrentScreen(); }
    EquipmentStrengthenScreen& EquipmentStrengthen() const { return EquipmentStrengthenScreen::CurrentScreen(); }
    ExpeditionScreen& Expedition() const { return ExpeditionScreen::CurrentScreen(); }
    GuildBossScreen& GuildBoss() const { return GuildBossScreen::CurrentScreen(); }
    GuildLobbyScreen& GuildLobby() const { return GuildLobbyScreen::CurrentScreen(); }
    HelpScreen& Help() const { return HelpScreen::CurrentScreen(); }
    HeroInfoScreen& HeroInfo() const { return HeroInfoScreen::CurrentScreen(); }
    IdleRewardScreen& IdleReward() const { return IdleRewardScreen::CurrentScreen(); }
    LimitPackScreen& LimitPack() const { return LimitPackScreen::CurrentScreen(); }
    LoginScreen& Login() const { return LoginScreen::CurrentScreen(); }
    MainMissionScreen& MainMission() const { return MainMissionScreen::CurrentScreen(); }
    // ShowTip and ShowDialogTip end in the virtual ShowTips, so without a bound manager the text
    // is dropped and the caller is not told.
    ManagerScreen& Manager() const { return ManagerScreen::CurrentScreen(); }
    MapBlockEventScreen& MapBlockEvent() const { return MapBlockEventScreen::CurrentScreen(); }
    MatrixSlotGameScreen& MatrixSlotGame() const { return MatrixSlotGameScreen::CurrentScreen(); }
    MissionAchievementScreen& MissionAchievement() const { return MissionAchievementScreen::CurrentScreen(); }
    NavFrameScreen& NavFrame() const { return NavFrameScreen::CurrentScreen(); }
    NolveScreen& Nolve() const { return NolveScreen::CurrentScreen(); }
    PlayerInfoScreen& PlayerInfo() const { return PlayerInfoScreen::CurrentScreen(); }
    PurchaseScreen& Purchase() const { return PurchaseScreen::CurrentScreen(); }
    // Unbound, GetRevengeLogId() gives 0, which reads as an ordinary fight.
    PvpScreen& Pvp() const { return PvpScreen::CurrentScreen(); }
    RirActivityScreen& RirActivity() const { return RirActivityScreen::CurrentScreen(); }
    ScreenTipScreen& ScreenTip() const { return ScreenTipScreen::CurrentScreen(); }
    // Unbound, GetBattlePositionIndex() gives -1, the same answer as having no choice to ask.
    SelectTeamScreen& SelectTeam() const { return SelectTeamScreen::CurrentScreen(); }
    SettingScreen& Setting() const { return SettingScreen::CurrentScreen(); }
    SpinResultScreen& SpinResult() const { return SpinResultScreen::CurrentScreen(); }
    StoreServicesScreen& StoreServices() const { return StoreServicesScreen::CurrentScreen(); }
    TouchScreen& Touch() const { return TouchScreen::CurrentScreen(); }
    WorldScreen& World() const { return WorldScreen::CurrentScreen(); }
};

// The directory has no data, so returning it by value is cheap, and the references it hands out do
// not depend on the temporary's lifetime.
inline ScreenDirectory Screens() {
    return {};
}

}  // namespace tarnvale
