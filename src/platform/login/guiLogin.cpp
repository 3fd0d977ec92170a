/*
 * Runs the login window from choosing a server to choosing a role. Show resets the panels and asks
 * the channel for the region address; once the server list is in, OnFetchServerListSuccess
 * refreshes the chosen server, the badges and the notice, and requests ads. Starting the game
 * connects to the server selected in the account window, which is the shared record of that
 * choice. OnRoleListNotification then creates a role, selects the only one, or lets the player
 * pick.
 */
#include "platform/login/guiLogin.h"

#include "core/screens/Screens.h"
#include "data/tables/GameDataConfig.h"
#include "net/transport/SocketManager.h"
#include "platform/ChannelInterface.h"
#include "platform/account/guiKXAccount.h"
#include "platform/ads/guiKXAd.h"
#include "platform/login/uiServerCellCallback.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"

namespace tarnvale {
namespace {

constexpr float kMaskFadeSeconds = 1;
constexpr float kLogoFadeSeconds = 0.5f;
constexpr float kStartLockSeconds = 3;
constexpr int32_t kLowestNameNumber = 100000;
constexpr int32_t kNameNumbers = 899999;

const WindowClass<guiLogin> kWindow("layouts/platform/Login");

guiKXAccount& Account() {
    return *Gui()->GetAccountWnd();
}

// Falls back to the newest server when the selected id matches none. The result is still null when
// there is no newest server either, so callers must test it.
const KXServerInfo* ChosenOrNewestServer() {
    const KXServerInfo* chosen = Account().GetServerInfoById(Account().GetSelectServerId());
    return chosen ? chosen : Account().GetNewestServer();
}

void CreateRole() {
    // The sum runs from 100000 up to at most 999999, so the default name always ends in six
    // digits.
    const int32_t number = GobalFun::GetRandom(0, kNameNumbers) + kLowestNameNumber;
    const auto face = static_cast<uint8_t>(GobalFun::GetRandom(0, GameDataConfig::kFaces));
    Net()->Request_NewRole(GameTxt(eGTNewPlayerDefaultName) + std::to_string(number), face);
}

Tween FadeFrom(Node* node, float from, float to, float seconds) {
    // An earlier fade on the node is stopped first, or both would drive the same alpha. The
    // starting alpha is set before activation so that the node does not appear at its old value.
    Tween::KillAll(node);
    node->Require<CanvasGroup>()->SetAlpha(from);
    node->SetActive(true);
    return Tween::Fade(node, to, seconds);
}

}  // namespace

void guiLogin::OnCreate() {
    BindMainPanel();
    BindServerList();
    BindNotice();
    BindRoleList();
}

void guiLogin::BindMainPanel() {
    _tfLogin = Require("Login");
    _tfServer = Require("Login/Image(Server)");
    _tfLoginNoticeRP = Require("Login/Grid/Button (Notice)/new");
    _tfNewServerRP = _tfServer->Require("new");
    SetText(_tfLogin, "Text (version)", GobalFun::GetVersion());
    SetShown(_tfLogin, "Text(cncp)", Channel()->IsCN());

    OnClick("Login/Grid/Button (Service)", OnClickService);
    OnClick("Login/Grid/Button (Notice)", [this] { OnClickNotice(); });
    OnClick("Login/Grid/Button (More)", OnClickMoreGame);
    OnClick("Login/Grid/Button (Account)", OnClickLoginAccountWnd);
    OnClick("Login/Button(local)", OnClickLocalServer);
    OnClick("Login/Image(Server)/Button(Select)", [this] { OnClickShowServerListWnd(); });
    // The button is kept because OnClickStartGame locks it for a while.
    _btnLoginServer = OnClick("Login/Image(Server)/Button", [this] { OnClickStartGame(); });
}

void guiLogin::BindServerList() {
    _tfServerList = Require("Image(ServerList)");
    const Node* info = _tfServerList->Require("Image(Context)/Image(Info)");
    _lvsServerList = info->Require<RecyclingList>("List(Server)");
    _arrServerRecommend =
        RequireAll<uiServerCellCallback>(info, "uiServerCell ({0})", uiServerCellCallback::kRecommended);
    OnClick("Image(ServerList)/Image(Context)/Image(BG)/Button", [this] { OnClickCloseServerListWnd(); });
}

void guiLogin::BindNotice() {
    _tfGameNotice = Require("GameNotice");
    _arrMenuTab = RequireAll<Button>(_tfGameNotice, "Image(Context)/Image (Menu)/Button ({0})", _UI_TAB_MAX_);
    // The index is captured by value, giving each tab its own number after the loop has ended.
    for (size_t i = 0; i < _arrMenuTab.size(); ++i) _arrMenuTab[i]->onClick.Add([this, i] { OnClickTab(i); });
    // The notice's root node closes it as well as its button does.
    for (const char* path : {"GameNotice", "GameNotice/Image(Context)/Image(Tips)/Image(BG)/Button"})
        OnClick(path, [this] { OnClickGameNoticeClose(); });
}

void guiLogin::BindRoleList() {
    _tfRoleList = Require("Image (Rolelist)");
    _arrRLCell = RequireAll(_tfRoleList, "Widget/Image (info)/Image (list)/Grid/uiCell ({0})", _MAX_ROLE_LIST_);
    OnClick("Image (Rolelist)/Widget/Image (info)/Image(BG)/Button", [this] { OnClickCloseRoleList(); });
}

void guiLogin::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Gui()->ShowWnd(eDialogAccountType, eAccountWndEmpty);
    Audio()->Play(AudioBackground, "bg_001");
    SetShown(_tfLogin, "Grid/Button (Account)", false);
    SetShown(_tfLogin, "Button(local)", false);
    Channel()->AccountLoginRequestRegionUrl();
    // Both badges stay hidden until the server list arrives and decides them.
    SetShown(_tfLoginNoticeRP, false);
    SetShown(_tfNewServerRP, false);
    SetShown(_tfLogin, "Image (cadpa)", Channel()->IsCN());
    UpdateUIInfo();
    FadeIn();
}

void guiLogin::FadeIn() {
    Node* mask = Require("Mask");
    // The mask is switched off once transparent, so that it no longer lies over the panel.
    FadeFrom(mask, 1, 0, kMaskFadeSeconds).OnComplete([mask] { mask->SetActive(false); });
    // Uses the mask's own duration, so the logo starts to appear just as the mask has faded out.
    Invoke("HeroShowTimeFinish", kMaskFadeSeconds, [this] { HeroShowTimeFinish(); });
}

void guiLogin::HeroShowTimeFinish() {
    if (Channel()->IsCNLan()) FadeFrom(Require("LOGO"), 0, 1, kLogoFadeSeconds);
}

void guiLogin::ExitToLogin() {
    SetShown(_tfLogin, true);
}

void guiLogin::UpdateUIInfo() {
    SetShown(_tfLogin, true);
    SetShown(_tfServerList, false);
    const KXServerInfo* server = ChosenOrNewestServer();
    // An account without any server still gets the server box, with an empty name.
    SetShown(_tfServer, server || Account().HasAccount());
    SetText(_tfServer, "Text (name)", server ? Channel()->GetServerName(server->idname) : "");
    // Stores the fallback as the selection. OnClickStartGame reads only the stored id, so without
    // this it could connect to a different server from the one displayed.
    if (server) Account().SetSelectServer(server->idserver);
}

void guiLogin::OnFetchServerListSuccess() {
    UpdateUIInfo();
    SetShown(_tfLoginNoticeRP, Account().IsNoticeNew());
    SetShown(_tfNewServerRP, Account().IsNewServer());
    // The notice opens by itself only when it is new and the account was not created
    // automatically. The badge is set before this, because opening the notice clears it.
    if (Account().IsNoticeNew() && !Account().IsNewAccountAuto()) OnClickNotice();
    Gui()->GetKXAd()->RequestAD();
}

// Connects an automatically created account without a click on the start button, and does nothing
// when no server is known.
void guiLogin::CheckNewAccountAutoLoginServer() {
    const KXServerInfo* server = ChosenOrNewestServer();
    if (server && Account().IsNewAccountAuto()) Net()->Connect(server->idserver);
}

void guiLogin::OnClickStartGame() {
    Net()->Connect(Account().GetSelectServerId());
    _btnLoginServer->SetInteractable(false);
    // The lock ends after three seconds whatever became of the connection, so a failed attempt can
    // be repeated while quick double clicks are ignored.
    Invoke("EnableLoginServer", kStartLockSeconds, [this] { _btnLoginServer->SetInteractable(true); });
}

void guiLogin::OnClickShowServerListWnd() {
    // Opening the list counts as having seen the new servers, so the badge goes out with it.
    Account().MarkServerListSeen();
    SetShown(_tfNewServerRP, false);
    SetShown(_tfServerList, true);
    FillList(_lvsServerList, Account().GetServerAmount(), true);
    // Rank 0 is the newest server. With only two servers, ranks 0 and 1 are filled and the
    // remaining cells are hidden.
    for (uint32_t rank = 0; rank < _arrServerRecommend.size(); ++rank) {
        const KXServerInfo* server = Account().GetNewestServer(rank);
        SetShown(_arrServerRecommend[rank], server != nullptr);
        if (server) _arrServerRecommend[rank]->UpdateServerUIInfo(server);
    }
}

void guiLogin::OnClickService() {
    Gui()->ShowWnd(eUICommonType, eCDTService);
}

void guiLogin::OnClickMoreGame() {
    Channel()->OpenMoreGamePage();
}

void guiLogin::OnClickLoginAccountWnd() {
    Channel()->ShowAccountWnd(eAccountWndInfo);
}

void guiLogin::OnClickLocalServer() {
    Net()->ConnectLocalServer();
}

void guiLogin::OnClickCloseServerListWnd() {
    SetShown(_tfServerList, false);
}

void guiLogin::OnClickGameNoticeClose() {
    SetShown(_tfGameNotice, false);
}

void guiLogin::OnClickNotice() {
    SetShown(_tfLoginNoticeRP, false);
    SetShown(_tfGameNotice, true);
    // Fills the first page before the panel pops up, so a tab left selected earlier does not
    // reappear.
    OnClickTab(0);
    PlayTransformPopAniamtion(_tfGameNotice->Require("Image(Context)"));
}

void guiLogin::OnClickTab(size_t index) {
    SelectTab(_arrMenuTab, index);
    for (size_t i = 0; i < _arrMenuTab.size(); ++i)
        _arrMenuTab[i]->GetNode()->Require<uiColorSelecter>(kLabel)->ChangeColor(i == index ? 0 : 1);
    // The order of the texts must match the order of the tab buttons, since one index picks both.
    // Only the first text comes from the account window; the title is copied from the tab's own
    // label.
    const std::array<std::string, _UI_TAB_MAX_> bodies{Account().GetNotice(), GameTxt(eGTGongpingTip),
                                                       GameTxt(eGTUnlwaiapTip)};
    const Node* page = _tfGameNotice->Require("Image(Context)/Image(Tips)");
    SetText(page, "Text (title)", _arrMenuTab[index]->GetNode()->Require<Text>(kLabel)->GetText());
    SetText(page, "Text", bodies[index]);
}

// No role creates one with a random name and face, and a single role is selected without asking.
// Only with two or more does the loading sign give way to the list, because the game is then
// waiting for the player.
void guiLogin::OnRoleListNotification() {
    const uint32_t roles = Kernel()->GetRoleListAmount();
    if (roles == 0) return CreateRole();
    if (roles == 1) return Net()->Request_SelectRole(Kernel()->GetRoleInfoInRoleListByIDX(0)->idRole);
    Screens().ScreenTip().ShowNetworkLoading(false);
    ShowRoleList();
}

void guiLogin::ShowRoleList() {
    SetShown(_tfRoleList, true);
    PlayTransformPopAniamtion(_tfRoleList->Require("Widget"));
    for (size_t i = 0; i < _arrRLCell.size(); ++i) {
        Node* cell = _arrRLCell[i];
        const _stRoleSynch* role = Kernel()->GetRoleInfoInRoleListByIDX(static_cast<int32_t>(i));
        // Cells without a role are hidden, and a cell that is used again gets its contents and
        // click handler replaced.
        SetShown(cell, role != nullptr);
        if (!role) continue;
        SetSprite(cell, "Head/icon/icon", guiManager::GetFaceIcon(role->GetFaceId()));
        SetSprite(cell, "Head/Image (frame)", guiManager::GetFaceFrame(role->GetFaceFrame()));
        SetText(cell, "Text(Name)", Literal(role->szName));
        FormatFill(cell, "Head/Text (level)", role->uLevel);
        // The handler keeps a copy of the role's id rather than the pointer, so it does not depend
        // on the entry staying in place.
        ResetButton(cell->Require<Button>("Button"), [this, id = role->idRole] { OnSelectRole(id); });
    }
}

void guiLogin::OnSelectRole(uint32_t idRole) {
    SetShown(_tfRoleList, false);
    Net()->Request_SelectRole(idRole);
    // The loading sign returns, since the next step is again the server's answer.
    Screens().ScreenTip().ShowNetworkLoading(true);
}

void guiLogin::OnClickCloseRoleList() {
    SetShown(_tfRoleList, false);
    // Automatic reconnecting is turned off before the socket closes, so that leaving the list does
    // not lead straight back into a connection.
    Net()->SetNotAutoReconnect();
    SocketManager::Instance()->Close();
}

}  // namespace tarnvale
