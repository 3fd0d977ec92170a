// The sign-in panels: social, account, recovery, phone, terms and account information.

#include <regex>

#include "core/base/Settings.h"
#include "data/GameText.h"
#include "platform/ChannelInterface.h"
#include "platform/WebService.h"
#include "platform/account/ReplyFields.h"
#include "platform/account/guiKXAccount.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/widgets/ButtonWidgets.h"

namespace tarnvale {
namespace {

constexpr size_t kShortestAccount = 6;
constexpr size_t kShortestPassword = 8;
constexpr size_t kPhoneLength = 11;
constexpr size_t kLongestEmail = 254;
constexpr float kSmsCoolSeconds = 60;
constexpr float kRecoveryCoolSeconds = 10;
constexpr uint32_t kSwitchWarnings = 3;
constexpr uint32_t kUnregisterPresses = 10;

/// A sign-in platform has a button of this name in both grids of the social panel.
struct Platform {
    std::string_view name;
    const char* button;
};
constexpr Platform kPlatforms[] = {{ChannelInterface::_APPLE_, "Button (Apple)"},
                                   {ChannelInterface::_GOOGLE_, "Button (Google)"},
                                   {ChannelInterface::_WECHAT_, "Button (Wechat)"},
                                   {ChannelInterface::_FACEBOOK_, "Button (Facebook)"},
                                   {ChannelInterface::_GUEST_, "Button (GuestLogin)"}};

/// The platform that gets the one large button, if any.
std::string_view FeaturedPlatform(ChannelInterface& channel) {
    if (channel.IsCNCP()) return channel._GUEST_;
    if (channel.IsCN()) return channel._PHONE_;
    if (channel.IsDownloadChannel("IOS")) return channel._APPLE_;
    if (channel.IsDownloadChannel("googleplay")) return channel._GOOGLE_;
    if (channel.IsDownloadChannel("TAPTAP") || channel.IsPlatformLoginSupport(channel._WECHAT_))
        return channel._WECHAT_;
    return channel.IsPlatformLoginSupport(channel._GUEST_) ? channel._GUEST_ : "";
}

bool IsOffered(ChannelInterface& channel, std::string_view platform) {
    if (channel.IsCNCP() || (platform == channel._GUEST_ && channel.IsCN())) return false;
    return channel.IsPlatformLoginSupport(std::string(platform));
}

std::string OneLine(const InputField* field) {
    return ReplaceAll(field->GetText(), "\r\n", "");
}

void ShowCountOnButton(const Node* button, uint32_t count) {
    Text* label = button->Require<Text>(kLabel);
    label->SetText(Format("{0}({1})", languageSwitch::Of(label)->GetORGTxt(), count));
}

}  // namespace

void guiKXAccount::BindSocialPanel() {
    _socialPanel = Require("Widget/Image (SNSLogin)");
    BindService(_socialPanel);
    for (const char* grid : {"Grid", "Grid (mini)"}) {
        for (const Platform& platform : kPlatforms) {
            Button* button = _socialPanel->Require(grid)->Require<Button>(platform.button);
            button->onClick.Add([this, name = std::string(platform.name)] { OnClickPlatformLogin(name); });
        }
    }
    Bind(_socialPanel, "Grid/Button (Phone)", &guiKXAccount::OnClickPhoneLogin);
    Bind(_socialPanel, "Grid (mini)/Button (Account)", &guiKXAccount::OnClickShowLoginAccountWnd);
    _btnAccountAgree = _socialPanel->Require<Toggle>("Toggle (Agree)");
}

void guiKXAccount::BindAccountPanels() {
    _accountPanel = Require("Widget/Image (AccountLogin)");
    _txtAccount = _accountPanel->Require<InputField>("account");
    _txtPassword = _accountPanel->Require<InputField>("password");
    BindService(_accountPanel);
    Bind(_accountPanel, "Button (Cancel)", &guiKXAccount::OnClickCloseLoginAccountWnd);
    Bind(_accountPanel, "Button (Login)", &guiKXAccount::OnClickAccountLogin);
    _txtPassword->onSubmit.Add([this](const std::string&) { OnClickAccountLogin(); });
    Bind(_accountPanel, "Button (Get)", &guiKXAccount::OnClickAccountForget);

    _recoveryPanel = Require("Widget/Image (AccountForget)");
    _txtAccountBlindPhoneOrEmail = _recoveryPanel->Require<InputField>("phonenum");
    BindService(_recoveryPanel, "Button (QQService)");
    Bind(_recoveryPanel, "Button (Cancel)", &guiKXAccount::OnClickCloseAccountForgetWnd);
    Bind(_recoveryPanel, "Button (Get)", &guiKXAccount::OnClickAccountForgetGet);

    _infoPanel = Require("Widget/Image (AccountInfo)");
    BindService(_infoPanel);
    Bind(_infoPanel, "Button (Unregister)", &guiKXAccount::OnClickUnregister);
    Bind(_infoPanel, "Button (Switch)", &guiKXAccount::OnClickAccountInfoSwitch);
    Bind(_infoPanel, "Button (Cancel)", &guiKXAccount::OnClickClose);
}

void guiKXAccount::BindPhonePanel() {
    _phonePanel = Require("Widget/Image (PhoneLogin)");
    _inputPhoneNumber = _phonePanel->Require<InputField>("account");
    _inputPhoneSMS = _phonePanel->Require<InputField>("password");
    _btnPhoneLoginAgree = _phonePanel->Require<Toggle>("Toggle (Agree)");
    BindService(_phonePanel);
    Bind(_phonePanel, "Button (Other)", &guiKXAccount::OnClickPhoneLoginClose);
    Bind(_phonePanel, "Button (Close)", &guiKXAccount::OnClickPhoneLoginClose);
    Bind(_phonePanel, "Button (Login)", &guiKXAccount::OnClickPhoneLoginLogin);
    _inputPhoneSMS->onSubmit.Add([this](const std::string&) { OnClickPhoneLoginLogin(); });
    Bind(_phonePanel, "Button (Sms)", &guiKXAccount::OnClickPhoneGetSMS);
}

void guiKXAccount::BindTermsPanel() {
    _termsPanel = Require("Widget/Image (Protocol)");
    SetText(_termsPanel, "Image (protocol)/Image (view)/Text (TMP)", GameTxt(eKXAProtocol));
    Bind(_termsPanel, "Button (close)", &guiKXAccount::OnClickCloseProtocol);
    Bind(_termsPanel, "Button (Ok)", &guiKXAccount::OnClickProgressAggree);
    Bind(_termsPanel, "Text (TMP) (protocol)", &guiKXAccount::OnClickWebProtocol);
    Bind(_termsPanel, "Text (TMP) (privacy)", &guiKXAccount::OnClickWebPrivacy);
    for (const Toggle* agree : {_btnAccountAgree, _btnPhoneLoginAgree})
        agree->GetNode()->Require<Button>("Text (TMP)")->onClick.Add([this] { OnClickShowProtocol({}); });
}

// Social sign-in and the terms

void guiKXAccount::ShowSNSLogin() {
    SetShown(_socialPanel, true);
    UpdateUIInfo();
}

void guiKXAccount::UpdateSocialButtons() {
    const std::string_view featured = FeaturedPlatform(*Channel());
    const Node* large = _socialPanel->Require("Grid");
    const Node* small = _socialPanel->Require("Grid (mini)");
    SetShown(large, "Button (Phone)", featured == ChannelInterface::_PHONE_);
    for (const Platform& platform : kPlatforms) {
        SetShown(large, platform.button, platform.name == featured);
        SetShown(small, platform.button, platform.name != featured && IsOffered(*Channel(), platform.name));
    }
}

void guiKXAccount::OnClickPlatformLogin(const std::string& platform) {
    if (!_btnAccountAgree->IsOn()) return OnClickShowProtocol(platform);
    Channel()->PlatformLogin(platform);
}

void guiKXAccount::OnClickShowProtocol(const std::string& platform) {
    _szProtocolPlatformCallback = platform;
    SetShown(_termsPanel, true);
}

void guiKXAccount::OnClickCloseProtocol() {
    SetShown(_termsPanel, false);
}

void guiKXAccount::OnClickProgressAggree() {
    OnClickCloseProtocol();
    _btnAccountAgree->SetOn(true);
    _btnPhoneLoginAgree->SetOn(true);
    if (_szProtocolPlatformCallback == ChannelInterface::_PHONE_) {
        if (!_inputPhoneSMS->GetText().empty()) OnClickPhoneLoginLogin();
    } else if (!_szProtocolPlatformCallback.empty()) {
        OnClickPlatformLogin(_szProtocolPlatformCallback);
    }
}

void guiKXAccount::OnClickWebProtocol() {
    OpenConfiguredPage(Channel()->IsCN() ? CurrentSettings().chinaTermsUrl : CurrentSettings().termsUrl);
}

void guiKXAccount::OnClickWebPrivacy() {
    OpenConfiguredPage(Channel()->IsCN() ? CurrentSettings().chinaPrivacyUrl : CurrentSettings().termsUrl);
}

// Account sign-in and recovery

void guiKXAccount::OnClickShowLoginAccountWnd() {
    HideAll();
    SetShown(_accountPanel, true);
}

void guiKXAccount::OnClickCloseLoginAccountWnd() {
    if (Channel()->IsCN()) {
        SetShown(_phonePanel, true);
        return UpdateUIInfo();
    }
    HideAll();
    ShowSNSLogin();
}

void guiKXAccount::OnClickAccountLogin() {
    const std::string account = OneLine(_txtAccount);
    const std::string password = OneLine(_txtPassword);
    if (Utf16Length(account) < kShortestAccount || Utf16Length(password) < kShortestPassword)
        return ShowCommonTip(GameTxt(eKXAPleaseEnterRightAccPwd));
    Request_LoginAccount(LoginAction::kTyped, account, password);
    SaveAccount(account, password);
}

void guiKXAccount::OnClickAccountForget() {
    HideAll();
    _bAntiRepeatForget = false;
    SetShown(_recoveryPanel, true);
    SetShown(_recoveryPanel, "Button (QQService)", Channel()->IsCN());
}

bool guiKXAccount::IsRecoveryAddress(const std::string& text) {
    static const std::regex email(
        R"(([\w.-]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?))");
    return Utf16Length(text) == kPhoneLength || (text.size() <= kLongestEmail && std::regex_match(text, email));
}

void guiKXAccount::OnClickAccountForgetGet() {
    const std::string address = _txtAccountBlindPhoneOrEmail->GetText();
    if (!IsRecoveryAddress(address)) return ShowCommonTip(GameTxt(eKXAAccounInfoError));
    if (_fForgetGetRequestCoolTime > 0) return ShowTips(GameTxt(eKXATimeWaitingMinute), kProgress);
    RequestAccountForgetGet(address);
    _fForgetGetRequestCoolTime = kRecoveryCoolSeconds;
}

void guiKXAccount::OnRequestAccountForgetFinish(const Json& reply) {
    const std::string result = RequiredField(reply, "result").Text();
    if (result == "success") {
        OnClickShowLoginAccountWnd();
        return ShowTips(GameTxt(eKXAAccountForgetGetSuccess), kProgress);
    }
    if (result != "error") return;
    const std::string message = reply["message"].Text();
    if (message == "blind account not found") return ShowCommonTip(GameTxt(eKXAAccountForgetGetFailed));
    ShowCommonTip(
        GameTxt(message == "todaytimes" ? eKXAAccountForgetGetFailedTimeLimit : eKXAAccountForgetGetFailedNeedService));
}

void guiKXAccount::OnClickCloseAccountForgetWnd() {
    HideAll();
    if (_bAntiRepeatForget) return ShowAntiRegister();
    ShowSNSLogin();
}

// Phone sign-in

bool guiKXAccount::IsHandPhone(const std::string& number) {
    return number.size() == kPhoneLength && number.find_first_not_of("0123456789") == number.npos && number[0] == '1' &&
           number[1] >= '3';
}

std::string guiKXAccount::TypedPhoneNumber() const {
    return ReplaceAll(OneLine(_inputPhoneNumber), " ", "");
}

void guiKXAccount::OnClickPhoneLogin() {
    HideAll();
    _btnPhoneLoginAgree->SetOn(_btnAccountAgree->IsOn());
    SetShown(_phonePanel, true);
}

void guiKXAccount::OnClickPhoneGetSMS() {
    if (!IsHandPhone(TypedPhoneNumber())) return ShowTips(GameTxt(eKXAPhoneNumberFormat), kProgress);
    Request_LoginAccount(LoginAction::kSendCode, TypedPhoneNumber(), {});
    _fPhoneLoginGetSMSCoolTime = kSmsCoolSeconds;
    SetSmsCooling(true);
}

void guiKXAccount::SetSmsCooling(bool cooling) {
    for (const char* button : {"Button (Sms)", "Button (Other)"})
        uiButtonDisable::Of(_phonePanel->Require<Button>(button))->SetDisable(cooling, false, false);
}

void guiKXAccount::UpdateSmsCoolTime() {
    const Node* button = _phonePanel->Require("Button (Sms)");
    ShowCountOnButton(button, FloatToUInt(_fPhoneLoginGetSMSCoolTime));
    _fPhoneLoginGetSMSCoolTime = std::max(_fPhoneLoginGetSMSCoolTime - Time::Delta(), 0.0f);
    if (_fPhoneLoginGetSMSCoolTime > 0) return;
    languageSwitch::Of(button->Require<Text>(kLabel))->Switch();
    SetSmsCooling(false);
}

void guiKXAccount::OnClickPhoneLoginLogin() {
    if (!_btnPhoneLoginAgree->IsOn()) return OnClickShowProtocol(ChannelInterface::_PHONE_);
    if (!IsHandPhone(TypedPhoneNumber()) || _inputPhoneSMS->GetText().empty())
        return ShowTips(GameTxt(eKXAPhoneNumberFormat), kProgress);
    Request_LoginAccount(LoginAction::kPhone, TypedPhoneNumber(), OneLine(_inputPhoneSMS));
}

void guiKXAccount::OnClickPhoneLoginClose() {
    HideAll();
    ShowSNSLogin();
}

// Account information. Both buttons take many presses, since neither can be undone.

void guiKXAccount::OnClickAccountInfoSwitch() {
    if (++_uAccountSwitchClickTime > kSwitchWarnings) return ForgetEverythingAndQuit();
    if (_uAccountSwitchClickTime == 1) ShowCommonTip(GameTxt(eKXASwitchAccountClickContinue));
    ShowCountOnButton(_infoPanel->Require("Button (Switch)"), kSwitchWarnings - _uAccountSwitchClickTime);
}

void guiKXAccount::OnClickUnregister() {
    if (++_uUnregisterClickTime < kUnregisterPresses) {
        if (_uUnregisterClickTime == 1) ShowCommonTip(GameTxt(eKXADeleteAccountClickContinue));
        return ShowCountOnButton(_infoPanel->Require("Button (Unregister)"),
                                 kUnregisterPresses - _uUnregisterClickTime);
    }
    std::string account;
    std::string password;
    if (GetAccount(account, password)) Request_LoginAccount(LoginAction::kDelete, account, password);
}

}  // namespace tarnvale
