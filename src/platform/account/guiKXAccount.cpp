// The account window itself: showing it, its message dialog and its fading tip.

#include "platform/account/guiKXAccount.h"

#include "core/base/Settings.h"
#include "data/GameText.h"
#include "engine/host/Device.h"
#include "engine/host/Prefs.h"
#include "platform/ChannelInterface.h"
#include "platform/WebService.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

constexpr float kTipFadeSeconds = 0.5f;
constexpr float kTipHoldSeconds = 2;

const WindowClass<guiKXAccount> kWindow("layouts/platform/Account");

// The address serves only channels that are neither the China channel nor taptap: the first gets
// no action here, the second is handed to the Android side.
void FetchUpdate(const std::string& address) {
    if (Channel()->IsChinaChannel()) return;
    if (Channel()->IsDownloadChannel("taptap")) return Channel()->CallAndroidVoidFunc("TapTapUpdateGame");
    OpenWebAddress(address);
}

}  // namespace

void guiKXAccount::OnCreate() {
    BindSocialPanel();
    BindAccountPanels();
    BindPhonePanel();
    BindTermsPanel();
    BindAgePanels();
    BindMessageDialog();
    _txtTip = Require<Text>("Widget/Text (tip)");

    Channel()->SetQQGrounpInfo(CurrentSettings().communityGroup, CurrentSettings().communityKey);
    if (Channel()->CallAndroidFunc("PrivacyAgreePass") != "1") return;
    // Ticked as well as hidden, since the player can no longer tick a hidden box. The toggles are
    // null until the binding calls above have run.
    for (Toggle* agree : {_btnAccountAgree, _btnPhoneLoginAgree}) {
        agree->SetOn(true);
        SetShown(agree, false);
    }
}

void guiKXAccount::BindMessageDialog() {
    _messageDialog = Require("Widget/Image (Tip)");
    Bind(_messageDialog, "Widget/Button (Ok)", &guiKXAccount::OnClickTipGo);
    BindService(_messageDialog, "Widget/Button (QQService)");
}

Button* guiKXAccount::Bind(const Node* parent, std::string_view path, void (guiKXAccount::*handler)()) {
    Button* button = parent->Require<Button>(path);
    // The handler keeps a plain pointer to this window, which must therefore outlive the button's
    // clicks.
    button->onClick.Add([this, handler] { (this->*handler)(); });
    return button;
}

void guiKXAccount::BindService(const Node* parent, std::string_view path) {
    parent->Require<Button>(path)->onClick.Add(OnClickOnekeyService);
}

void guiKXAccount::OnClickOnekeyService() {
    Channel()->OpenService();
}

void guiKXAccount::Show(int32_t mode, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(mode, nData2, nData3);
    _uAccountSwitchClickTime = _uUnregisterClickTime = 0;
    for (const char* button : {"Button (Switch)", "Button (Unregister)"})
        languageSwitch::Of(_infoPanel->Require(button)->Require<Text>(kLabel))->Switch();
    HideAll();
    // Any other mode leaves every sign-in panel closed; the age gate and the password dialog use
    // the empty mode to stand alone.
    if (mode != eAccountWndSignIn && mode != eAccountWndInfo) return;
    Node* signInPanel = Channel()->IsCN() ? _phonePanel : _socialPanel;
    SetShown(mode == eAccountWndInfo ? _infoPanel : signInPanel, true);
    PlayTransformPopAniamtion(Require("Widget"));
    // Must follow the showing of the panel, because it fills in only panels that are active.
    UpdateUIInfo();
}

void guiKXAccount::Hide(int32_t nData1) {
    // With the dialog closed IsPasswordShown is false, so OnDisable does not reopen a window that
    // was hidden on purpose.
    SetShown(_messageDialog, false);
    // Whoever finds these panels after the next sign-out must not find them filled in.
    for (InputField* secret : {_txtPassword, _inputPhoneSMS, _inputRegName, _inputRegId}) {
        if (secret) secret->SetText("");
    }
    uiGameWnd::Hide(nData1);
}

// A new guest enters the game at once, which switches every window off. This is the only time the password is shown, so
// its dialog comes back until it has been read.
void guiKXAccount::OnDisable() {
    // Waits for the end of the frame and then looks again, since by then the window may be showing
    // or the account gone.
    AtEndOfFrame([this] {
        if (!IsShowing() && IsPasswordShown() && HasAccount()) Gui()->ShowWnd(eDialogAccountType, eAccountWndEmpty);
    });
}

bool guiKXAccount::IsPasswordShown() const {
    // The type outlasts its dialog, so the dialog's own active flag is needed too.
    return _lastDialogType == eKXADTAccountPasswordTip && _messageDialog->IsActiveSelf();
}

void guiKXAccount::HideAll() {
    for (Node* panel : {_socialPanel, _accountPanel, _recoveryPanel, _infoPanel, _phonePanel, _termsPanel})
        SetShown(panel, false);
}

void guiKXAccount::UpdateUIInfo() {
    if (_socialPanel->IsActiveSelf()) UpdateSocialButtons();
    if (!_infoPanel->IsActiveSelf()) return;
    std::string account;
    std::string password;
    GetAccount(account, password);
    SetText(_infoPanel, "Text (account)", Literal(account));
}

void guiKXAccount::OnUpdate() {
    if (IsShown(_txtTip)) {
        _fTipPassTime += Time::Delta();
        // 2 + 2 * 0.5 = 3 seconds, the length of the sequence that ShowTips starts.
        SetShown(_txtTip, _fTipPassTime < kTipHoldSeconds + 2 * kTipFadeSeconds);
    }
    _fForgetGetRequestCoolTime = std::max(_fForgetGetRequestCoolTime - Time::Delta(), 0.0f);
    if (_fPhoneLoginGetSMSCoolTime > 0) UpdateSmsCoolTime();
}

void guiKXAccount::ShowTips(const std::string& text, const Color& color) {
    _fTipPassTime = 0;
    _txtTip->SetText(text);
    // The colour is kept opaque whatever the caller passed, because the fade works on the
    // material's alpha.
    _txtTip->SetColor({color.r, color.g, color.b, 1});
    _txtTip->SetMaterialAlpha(0);
    SetShown(_txtTip, true);

    const auto fade = [this](float from, float to) {
        return Tween::Value(GetNode(), from, to, kTipFadeSeconds,
                            [this](float alpha) { _txtTip->SetMaterialAlpha(alpha); });
    };
    // A running sequence would go on writing the same alpha, so it is stopped before the new one
    // starts.
    _lastTipSequence.Kill();
    _lastTipSequence = Tween::Sequence(GetNode()).Append(fade(0, 1)).Wait(kTipHoldSeconds).Append(fade(1, 0));
}

void guiKXAccount::ShowNetworkLoading(bool bShow) {
    SetShown(GetNode(), "Widget/Image (loading)", bShow);
}

void guiKXAccount::ShowCommonDialog(_eKXAccountDialogType type, const std::string& text, const std::string& extra) {
    // OnClickTipGo acts on these two when Ok is pressed, so a second dialog replaces the first
    // one's action with its own.
    _lastDialogType = type;
    _lastDialogBuf = extra;
    SetShown(_messageDialog, true);
    SetText(_messageDialog, "Widget/Text (tip)", text);
    PlayTransformPopAniamtion(_messageDialog->Require("Widget"));
}

void guiKXAccount::OnClickTipGo() {
    switch (_lastDialogType) {
        case eKXADTTip: break;
        case eKXADTLoginRequestServerListError: Request_LoginAccountRetry(); break;
        case eKXADRequestRegionUrlError: RequestRegionUrl(); break;
        case eKXADTAccountPasswordTip: OnAccountPasswordRead(); break;
        // Starts the update and then quits like the case below.
        case eKXADTLoginNeedUpdateVersion: FetchUpdate(_lastDialogBuf); [[fallthrough]];
        case eKXADTServerStopTime: Channel()->QuitApp(); break;
    }
    SetShown(_messageDialog, false);
}

void guiKXAccount::OnAccountPasswordRead() {
    std::string account;
    std::string password;
    GetAccount(account, password);
    Device::SetClipboard(GameTxt(eKXAAccountInfoForCopy, account, password));
    Gui()->ShowTips(GameTxt(eKXAAccountInfoCopySuccess), kProgress);
    // The age gate lives in this window, so closing it would take the gate away.
    if (!IsAgeGateShown()) OnClickClose();
}

void guiKXAccount::ForgetEverythingAndQuit() {
    DeleteAllPreferences();
    // The deletion does not save by itself, and the app is about to quit.
    Prefs::Save();
    Channel()->QuitApp();
}

}  // namespace tarnvale
