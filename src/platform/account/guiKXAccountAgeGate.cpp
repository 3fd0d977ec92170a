// Real-name registration and the age gate.

#include "data/GameText.h"
#include "platform/ChannelInterface.h"
#include "platform/account/ReplyFields.h"
#include "platform/account/guiKXAccount.h"
#include "platform/login/guiLogin.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

constexpr float kRegisterCoolSeconds = 5;
constexpr size_t kIdentityLength = 18;
constexpr size_t kOldIdentityLength = 15;

}  // namespace

void guiKXAccount::BindAgePanels() {
    _realNamePanel = Require("Widget/Image (Anti)");
    _inputRegName = _realNamePanel->Require<InputField>("InputField (Name)");
    _inputRegId = _realNamePanel->Require<InputField>("InputField (Id)");
    BindService(_realNamePanel);
    Bind(_realNamePanel, "Button (Ok)", &guiKXAccount::OnClickRegister);

    _underAgePanel = Require("Widget/Image (Under18Exit)");
    OnClick("Widget/Image (Under18Exit)/Button (Quit)", OnClickProtectedQuit);
}

void guiKXAccount::OnClickProtectedQuit() {
    Channel()->QuitApp();
}

void guiKXAccount::ApplyAgeGate() {
    // Where no gate applies the age is 20 and both tests pass by; 0 asks for registration, and 1
    // to 17 ends at the under-age panel.
    const int32_t age = GetAge();
    if (age == 0) return ShowAntiRegister();
    if (age < kAdultAge) ShowUnder18Exit();
}

bool guiKXAccount::IsAgeGateShown() const {
    return _realNamePanel->IsActiveSelf() || _underAgePanel->IsActiveSelf();
}

void guiKXAccount::ShowAntiRegister() {
    // Show in the empty mode closes the sign-in panels but leaves this one alone, so the gate
    // stands by itself.
    Gui()->ShowWnd(eDialogAccountType, eAccountWndEmpty);
    SetShown(_realNamePanel, true);
}

void guiKXAccount::CloseAntiRegister() {
    SetShown(_realNamePanel, false);
}

void guiKXAccount::ShowUnder18Exit() {
    Gui()->ShowWnd(eDialogAccountType, eAccountWndEmpty);
    SetShown(_underAgePanel, true);
}

void guiKXAccount::OnAntiRepeatShowForgetWnd() {
    // Closes the sign-in panels first, so that recovery is the only one of them left open.
    HideAll();
    SetShown(_recoveryPanel, true);
    SetShown(_recoveryPanel, "Text (guesttip)", true);
    _bAntiRepeatForget = true;
}

bool guiKXAccount::IsIdentityNumber(const std::string& text) {
    if (text.find_first_of("xX") != text.npos) return true;  // A check letter; the service looks closer.
    // Without an x only 15 or 18 digits pass; an empty text fails.
    return (text.size() == kIdentityLength || text.size() == kOldIdentityLength) &&
           text.find_first_not_of("0123456789") == text.npos;
}

void guiKXAccount::OnClickRegister() {
    // After a request at 12 s, a press at 15 s is held back and one at 17 s goes through.
    if (_fLastRegisterRequestTime && Time::RealTime() - *_fLastRegisterRequestTime < kRegisterCoolSeconds)
        return ShowTips(GameTxt(eKXAWaitingSeconds5), kProgress);
    if (!IsIdentityNumber(_inputRegId->GetText())) return ShowTips(GameTxt(eKXAPleaseRightPeopleId), kProgress);
    std::string account;
    std::string password;
    GetAccount(account, password);
    RequestProtected18(account, password, _inputRegName->GetText(), _inputRegId->GetText(), {});
    // Noted only here, so a number refused above costs no waiting time.
    _fLastRegisterRequestTime = Time::RealTime();
}

void guiKXAccount::OnRequestProtected18Finish(const Json& reply) {
    const std::string result = RequiredField(reply, "result").Text();
    // Both a missing and a non-numeric birthday throw MalformedReply before anything is stored.
    if (result == "success") return OnRegistered(UnsignedField(reply, "brithday"));
    if (result != "error") return;

    const std::string message = RequiredField(reply, "message").Text();
    if (message == "phone error") {
        ShowTips("手机号码有误", kRefusal);
    } else if (message == "account not found") {
        ShowCommonTip("实名注册异常(账号出错或已实名)!");
    } else if (message == "todaytimes") {
        ShowCommonTip("实名注册今日超量,可联系我们!");
    } else if (message == "peopleid repeat") {
        // HideAll does not touch the real-name panel, so it is closed separately before recovery
        // opens.
        CloseAntiRegister();
        OnAntiRepeatShowForgetWnd();
        ShowCommonTip("该身份信息已绑定其它账号,请使用手机号码取回或联系客服取回!");
    } else if (reply.Has("resp")) {
        // Reached only by messages not named above.
        ShowCommonTip("您所输入的身份信息不正确！如有问题请联系客服！");
    }
}

void guiKXAccount::OnRegistered(uint32_t birthday) {
    // 0 stands for no birthday in GetAge, so storing it would only ask for registration again.
    if (birthday == 0) return ShowCommonTip("实名注册身份信息不一致!");
    SetBrithday(birthday);
    ShowTips("实名注册验证成功!", kProgress);
    // The age is worked out afresh from the birthday just set; below 18 the window stays open and
    // the login window is not told to go on.
    if (GetAge() < kAdultAge) return ShowUnder18Exit();
    CloseAntiRegister();
    OnClickClose();
    Gui()->GetLoginWnd()->CheckNewAccountAutoLoginServer();
}

}  // namespace tarnvale
