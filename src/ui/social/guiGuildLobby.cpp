/*
 * Runs the guild hall: the guild's summary and experience, the buttons to its functions, and the
 * badges on them. OnCreate binds the hall and then its three panels; UpdateUIInfo redraws the
 * hall, then those panels that are active, and last the badges. Several entrances go through
 * Visit, which checks that the function is open and ends its mark as new before anything is shown.
 * Closing hides the panels along with the hall.
 */
#include "ui/social/guiGuildLobby.h"

#include "core/screens/Screens.h"
#include "data/tables/GuildConfig.h"
#include "model/ItemPackage.h"
#include "ui/social/SocialUi.h"

namespace tarnvale {

using namespace social;

namespace {

const WindowClass<guiGuildLobby> kWindow("layouts/social/GuildLobby");

// The values index the button array in UpdateHelpRedPoint, so both must keep the same order. From
// kBattle to kMine they also index kNewFunctions.
enum Badge : uint32_t { kAdmin, kBattle, kBoss, kShop, kImmolate, kMine, kChat, kTournament };
/// The tournament's green badge has the index of the chat's red one.
constexpr uint32_t kNewTournament = 6;
/// By the index of a green badge.
constexpr _eSystemLockType kNewFunctions[] = {eSLockGuildJoin,      eSLockGuildBattle,   eSLockGuildBoss,
                                              eSLockGuildShop,      eSLockGuildImmolate, eSLockGuildMine,
                                              eSLockGuildTournament};
constexpr int32_t kGuildTournament = 1;

// Null both without a player and for a player whose guild id is 0, so callers need just one test.
Player* GuildMember() {
    Player* player = LocalPlayer();
    return player && player->GetPlayerData()->idGuild != 0 ? player : nullptr;
}

/// Marks a function as seen if it is open, and else says why it is not.
bool Visit(_eSystemLockType function) {
    if (!CheckSystemOpen(function, true)) return false;
    // Visit has no null test of its own for the player; it relies on the open check above having
    // passed.
    LocalPlayer()->SetNewFunctionOpenMask(function);
    return true;
}

bool HoldsMoreThanOneDonation(const Player& player) {
    const std::vector<DataPairUint>& costs = Tables()->GetGuildConfig()->vecImmolateCost;
    // Looks at the first cost alone and asks for more than it: at a cost of 10, holding 10 gives
    // false and 11 gives true. An empty cost table gives false.
    return !costs.empty() && player.GetBackPackage()->QueryItemAmount(costs[0].uKey1) > costs[0].uKey2;
}

void DrawExperience(const Node* bar, const _stGuildInfo& guild) {
    // At the highest level there is no row for the next one. The bar is then full and the label
    // shows the experience alone. Otherwise 150 of 600 fills a quarter of the bar.
    const GuildLevelData* next = Tables()->GetGuildConfig()->GetLevelData(guild.ucLevel + 1);
    Text* label = bar->Require<Text>("TextMeshPro Text (val)");
    bar->Require<Image>("Bar")->SetFillAmount(
        next ? static_cast<float>(guild.uExp) / static_cast<float>(next->uUpgradeExpNeed) : 1);
    next ? FormatFill(label, guild.uExp, next->uUpgradeExpNeed) : label->SetText(ToText(guild.uExp));
}

}  // namespace

void guiGuildLobby::OnCreate() {
    InitRichInfo();
    CloseOnClick("Image(Context)/Button(Back)");
    OnClick("Image(Context)/Button(Back)/Button (Tip)", [this] { OnClickSystemTip(); });

    const std::string functions = "Image(Context)/Image (BG)/Image (funs)/";
    _btnBattle = OnClick(functions + "Button(Battle)", [this] { OnClickGuildBattle(); });
    _btnBoss = OnClick(functions + "Button(Boss)", [this] { OnClickGuildBoss(); });
    _btnShop = OnClick(functions + "Button(Shop)", [this] { OnClickGuildShop(); });
    _btnImmolate = OnClick(functions + "Button(Immolate)", [this] { OnClickGuildImmolate(); });
    _btnMine = OnClick(functions + "Button(Mine)", [this] { OnClickGuildMine(); });
    _txtBossLeaveTime = Require<Text>(functions + "Button(Boss)/TextMeshPro Text (leavetime)");

    _tfInfo = Require("Image(Context)/Image (Info)");
    _btnTournament = OnClick("Image(Context)/Image (Info)/Button (Tournament)", [this] { OnClickTournament(); });
    _btnAdmin = OnClick("Image(Context)/Image (Info)/Button (Admin)", [this] { OnClickAdmin(); });
    _btnChat = OnClick("Image(Context)/Image (Info)/Button (Chat)", [this] { OnClickShowChat(); });
    OnClick("Image(Context)/Image (Info)/Button (MemberList)", [this] { OnClickMemberList(); });

    BindAdmin();
    BindImmolate();
    BindMine();
}

void guiGuildLobby::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, kGuildMusic);
    // Hides the panel without going through OnClickCloseAdmin, so edits left in it are not sent.
    SetShown(_tfAdminWnd, false);
    // Opening the hall ends the chat badge. It is cleared before UpdateUIInfo, which would
    // otherwise draw it once more.
    _bNewMessage = false;
    UpdateUIInfo();
    const Player* member = GuildMember();
    // The log is asked for once per guild: the id is remembered after sending, and later openings
    // with the same id stop here.
    if (!member || _idRequestGuildBlogAndResList == member->GetPlayerData()->idGuild) return;
    Net()->Request_Action(actionGuildBlog);
    _idRequestGuildBlogAndResList = member->GetPlayerData()->idGuild;
}

void guiGuildLobby::OnUpdate() {
    // Only the countdown moves by itself; everything else is redrawn by UpdateUIInfo.
    UpdateBossLeaveTime();
}

void guiGuildLobby::UpdateBossLeaveTime() {
    _txtBossLeaveTime->SetText(GobalFun::FormatLeaveTime(Kernel()->GetWeekEndLeaveTime(), false));
}

void guiGuildLobby::UpdateUIInfo() {
    // Leaving a guild empties its log, so coming back to the same one must ask again.
    if (!GuildMember()) _idRequestGuildBlogAndResList = 0;
    // Stands after the reset above, so that leaving a guild is noticed even while the hall is
    // hidden.
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    // A guild whose level has no row in the table is not drawn at all.
    if (!guild || !Tables()->GetGuildConfig()->GetLevelData(guild->ucLevel)) return;

    DrawGuildSummary(_tfInfo, *guild);
    DrawExperience(_tfInfo->Require("Image (Exp)"), *guild);
    SetShown(_btnAdmin, LocalPlayer()->GetPlayerData()->ucGuildJob != eGuildJobNone);
    SetGray(_btnBattle->GetNode(), !CheckSystemOpen(eSLockGuildBattle));
    SetGray(_btnBoss->GetNode(), !CheckSystemOpen(eSLockGuildBoss));
    SetGray(_btnShop->GetNode(), !CheckSystemOpen(eSLockShop));
    SetGray(_btnImmolate->GetNode(), !CheckSystemOpen(eSLockGuildImmolate));
    SetGray(_btnMine->GetNode(), !CheckSystemOpen(eSLockGuildMine));
    UpdateBossLeaveTime();

    // A panel that is closed is skipped here, so its opening method has to fill it.
    if (_tfAdminWnd->IsActiveSelf()) UpdateAdminUIInfo();
    if (_tfMine->IsActiveSelf()) UpdateMineUIInfo();
    if (_tfImmolate->IsActiveSelf()) UpdateImmolateUIInfo();
    UpdateHelpRedPoint();
}

bool guiGuildLobby::IsRedPointLogic(uint32_t index) {
    const Player* member = GuildMember();
    if (!member) return false;
    switch (index) {
        case kAdmin: return Kernel()->GetGuildApplyAmount() > 0;
        case kBoss: return CheckSystemOpen(eSLockGuildBoss) && Gui()->HasRedPoint(eUIGuildBossType);
        case kShop: return CheckSystemOpen(eSLockGuildShop) && Gui()->HasRedPoint(eUIShopType, INT32_MAX);
        case kImmolate: return CheckSystemOpen(eSLockGuildImmolate) && HoldsMoreThanOneDonation(*member);
        case kMine:
            return CheckSystemOpen(eSLockGuildMine) &&
                   member->GetBackPackage()->QueryItemAmount(Tables()->GetGuildConfig()->idMineTool) > 0;
        case kChat: return _bNewMessage;
        case kTournament: return CheckSystemOpen(eSLockGuildTournament) && _bGuildTournamentRP;
        case kAnyBadge:
            // Asks this same method about each listed badge and stops at the first that is lit.
            // kAnyBadge must stay out of the list, or the calls would never end.
            return std::ranges::any_of(std::array{kAdmin, kBoss, kShop, kImmolate, kMine, kChat},
                                       [this](Badge badge) { return IsRedPointLogic(badge); });
        default: return false;
    }
}

bool guiGuildLobby::IsGreenPointLogic(uint32_t index) {
    // The question about the whole window is answered by entry 0, eSLockGuildJoin. The size test
    // below keeps larger indexes, such as kTournament with 7, from reading past the seven entries.
    if (index == kAnyBadge) index = 0;
    const Player* member = GuildMember();
    return member && index < std::size(kNewFunctions) && member->IsNewFunction(kNewFunctions[index]);
}

void guiGuildLobby::UpdateHelpRedPoint() {
    // Until OnCreate has run the button pointers are null, and this public method could be called
    // before then.
    if (!_tfInfo) return;
    const std::array buttons{_btnAdmin,    _btnBattle, _btnBoss, _btnShop,
                             _btnImmolate, _btnMine,   _btnChat, _btnTournament};
    for (uint32_t badge = kAdmin; badge <= kTournament; ++badge)
        SetShown(buttons[badge]->GetNode(), "new", IsRedPointLogic(badge));
    // Stops at kMine because index 6 means the chat among the buttons but the tournament among the
    // new functions. The tournament is therefore drawn separately.
    for (uint32_t badge = kBattle; badge <= kMine; ++badge)
        SetShown(buttons[badge]->GetNode(), "newfun", IsGreenPointLogic(badge));
    SetShown(_btnTournament->GetNode(), "newfun", IsGreenPointLogic(kNewTournament));
}

void guiGuildLobby::CloseHall() {
    // Names the base method on purpose: the override in this class would also bring up the home
    // frame, which OnClickGuildBoss must avoid.
    uiGameWnd::OnClickClose();
    for (Node* panel : {_tfMine, _tfImmolate, _tfAdminWnd}) SetShown(panel, false);
}

void guiGuildLobby::OnClickClose() {
    CloseHall();
    Gui()->ShowWnd(eUINavFrame);
}

void guiGuildLobby::OnClickGuildBattle() {
    Inform(GameTxt(eGTComesoon));
}

void guiGuildLobby::OnClickGuildBoss() {
    if (!CheckSystemOpen(eSLockGuildBoss, true) || !Kernel()->GetGuildInfo()) return;
    // The home frame stays away: it would cover the boss, who stands behind all windows.
    CloseHall();
    // Marked here rather than through Visit, because the function should count as seen only once
    // the guild's data is known to be there too.
    LocalPlayer()->SetNewFunctionOpenMask(eSLockGuildBoss);
    Gui()->ShowWnd(eUIGuildBossType);
}

void guiGuildLobby::OnClickGuildShop() {
    if (Visit(eSLockGuildShop)) Gui()->ShowWnd(eUIShopType, eShopTypeGuild);
}

void guiGuildLobby::OnClickGuildImmolate() {
    if (Visit(eSLockGuildImmolate)) ShowGuildImmolateLayer();
}

void guiGuildLobby::OnClickGuildMine() {
    if (Visit(eSLockGuildMine)) ShowGuildMineLayer();
}

void guiGuildLobby::OnClickShowChat() {
    Gui()->ShowWnd(eUIChatType, eCCGuild);
}

void guiGuildLobby::OnClickSystemTip() {
    ShowTextDialog(eGuildTip);
}

void guiGuildLobby::OnClickTournament() {
    if (!Visit(eSLockGuildTournament)) return;
    // One visit puts out the red badge; the button itself changes at the next UpdateHelpRedPoint.
    _bGuildTournamentRP = false;
    Gui()->ShowWnd(eUICommonType);
    Screens().Common().ShowCommonInfo(eCDTTournament, kGuildTournament);
}

void guiGuildLobby::OnClickMemberList() {
    Gui()->ShowWnd(eUIGuildMemberListType);
}

}  // namespace tarnvale
