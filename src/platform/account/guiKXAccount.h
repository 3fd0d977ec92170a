/*
 * Declares the account window, which joins a game window with the stored state of the account and
 * acts as client of the login service. OnCreate binds the nodes, and Show picks a panel by its
 * mode. Presses go to the click handlers, some of which send requests, such as a registration;
 * replies come back to the handlers whose names end in Finish, which can update the inherited
 * state or open a dialog, a tip or the age gate. The type of the last message dialog decides what
 * its Ok button does. OnUpdate drives the waiting times and the tip.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/animation/Tween.h"
#include "net/session/Network.h"
#include "platform/account/AccountState.h"
#include "platform/host/Ping.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class InputField;
class Json;
class Toggle;

// Kept by ShowCommonDialog and read by OnClickTipGo: a new value needs a case there, or Ok merely
// closes the dialog.
enum _eKXAccountDialogType : int32_t {
    eKXADTTip = 0,
    // Ok repeats the login request.
    eKXADTLoginRequestServerListError = 1,
    // Ok copies the stored account and password to the clipboard and closes the window, unless the
    // age gate is up.
    eKXADTAccountPasswordTip = 2,
    // Ok quits the game.
    eKXADTServerStopTime = 3,
    // Ok fetches the update, where the channel allows it from the address in the dialog's extra
    // text, then quits.
    eKXADTLoginNeedUpdateVersion = 4,
    // Ok asks for the region's address again.
    eKXADRequestRegionUrlError = 5,
};

/// The forms of the login request.
namespace LoginAction {
inline constexpr const char* kStored = "autologin";
inline constexpr const char* kTyped = "login";
inline constexpr const char* kDevice = "guestlogin";
inline constexpr const char* kPhone = "phonelogin";
inline constexpr const char* kSendCode = "phoneregister";
inline constexpr const char* kDelete = "deleteaccount";
}  // namespace LoginAction

/// The account window: the sign-in panels, the age gate, and the client of the account web service.
class guiKXAccount : public uiGameWnd, public AccountState {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    bool IsPopAnimationEffect() override { return true; }
    /// The mode is an `_eAccountWndMode`.
    void Show(int32_t mode, int32_t, int32_t) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;

    /// Closes the sign-in panels, but not the age gate, the message dialog or the loading indicator.
    void HideAll();
    void ShowSNSLogin();
    void ShowAntiRegister();
    void CloseAntiRegister();
    void ShowUnder18Exit();
    // `extra` is not shown; it is kept for the Ok button, as an update's address is.
    void ShowCommonDialog(_eKXAccountDialogType type, const std::string& text, const std::string& extra = {});
    void ShowCommonTip(const std::string& text) { ShowCommonDialog(eKXADTTip, text); }
    /// A line that fades in and out.
    void ShowTips(const std::string& text, const Color& color);
    void ShowNetworkLoading(bool bShow);

    void RequestRegionUrl();
    void Request_LoginAccount(const std::string& action, const std::string& openId, const std::string& openKey);
    void Request_LoginAccountRetry();
    void RequestWXLogin(const std::string& code);
    // The age gate's form leaves `phone` empty.
    void RequestProtected18(const std::string& account, const std::string& password, const std::string& name,
                            const std::string& peopleId, const std::string& phone);
    void RequestAccountForgetGet(const std::string& phoneOrEmail);
    /// Signs in with a platform's user id, or a guest's device id.
    void OnPlatformLoginSuccess(const std::string& userId);
    bool isPhoneLogin() const;

    void Request_RegionUrl_Finish(const Json& reply);
    void Request_LoginAccount_Finish(const HttpRequest& request, const HttpResponse& response);
    void OnRequestWechatLoginFinish(const Json& reply);
    void OnRequestProtected18Finish(const Json& reply);
    void OnRequestAccountForgetFinish(const Json& reply);

    static bool IsHandPhone(const std::string& number);
    static bool IsRecoveryAddress(const std::string& text);
    // A check of shape only, made before a request is sent.
    static bool IsIdentityNumber(const std::string& text);

private:
    // Green, also used for hints that merely ask the player to wait or to correct something.
    static constexpr Color kProgress{0, 1, 0, 1};
    static constexpr Color kRefusal{1, 0, 0, 1};

    // The window itself.
    void BindMessageDialog();
    void OnClickTipGo();
    static void OnClickOnekeyService();
    bool IsPasswordShown() const;
    void OnAccountPasswordRead();
    void BindService(const Node* parent, std::string_view path = "Button (Service)");
    Button* Bind(const Node* parent, std::string_view path, void (guiKXAccount::*handler)());

    // The sign-in panels.
    void BindSocialPanel();
    void BindAccountPanels();
    void BindPhonePanel();
    void BindTermsPanel();
    void UpdateSocialButtons();
    void UpdateSmsCoolTime();
    void OnClickPlatformLogin(const std::string& platform);
    void OnClickShowProtocol(const std::string& platform);
    void OnClickCloseProtocol();
    void OnClickProgressAggree();
    void OnClickWebProtocol();
    void OnClickWebPrivacy();
    void OnClickShowLoginAccountWnd();
    void OnClickCloseLoginAccountWnd();
    void OnClickAccountLogin();
    void OnClickAccountForget();
    void OnClickAccountForgetGet();
    void OnClickCloseAccountForgetWnd();
    void OnClickPhoneLogin();
    void OnClickPhoneGetSMS();
    void OnClickPhoneLoginLogin();
    void OnClickPhoneLoginClose();
    void OnClickAccountInfoSwitch();
    void OnClickUnregister();
    std::string TypedPhoneNumber() const;
    void SetSmsCooling(bool cooling);

    // The age gate.
    void BindAgePanels();
    void ApplyAgeGate();
    bool IsAgeGateShown() const;
    void OnClickRegister();
    static void OnClickProtectedQuit();
    void OnRegistered(uint32_t birthday);
    void OnAntiRepeatShowForgetWnd();

    // The web service.
    void Post(const std::string& root, const Json& request,
              std::function<void(const HttpRequest&, const HttpResponse&)> completion);
    /// Posts, and hands the decoded reply of a successful exchange to `handler`.
    void Ask(const std::string& root, const Json& request, eNetworkError error,
             void (guiKXAccount::*handler)(const Json&));
    bool OnRequestFinish(const HttpRequest& request, const HttpResponse& response, eNetworkError error);
    void OnNetworkError(eNetworkError error);
    void OnLoginReply(const Json& reply, bool fresh);
    void OnLoginSuccess(const Json& reply, bool fresh);
    void ReadServers(const Json& reply);
    void ReadRoles(const Json& roles);
    void ShowGuestLoginAccountPassword(const std::string& account, const std::string& password);
    void OnServiceStopped(const std::string& tip);
    void OnLoginError(const std::string& message);
    void OnWrongPassword();
    void OnFetchServerListSuccess();
    void ForgetEverythingAndQuit();

    // The ping pass.
    void StartPing();
    void LookAtPings(int32_t looksLeft);
    void OnServerListPingFinish();

    // The nodes and fields from here to the tip belong to the layout, and are null until they have
    // been bound.
    Node* _socialPanel = nullptr;
    Node* _accountPanel = nullptr;
    Node* _recoveryPanel = nullptr;
    Node* _infoPanel = nullptr;
    // The sign-in panel where the channel is CN; elsewhere it is the social panel.
    Node* _phonePanel = nullptr;
    Node* _termsPanel = nullptr;
    // HideAll leaves this and the under-age panel open, so changing the sign-in panel does not
    // lift the age gate.
    Node* _realNamePanel = nullptr;
    Node* _underAgePanel = nullptr;
    Node* _messageDialog = nullptr;
    Toggle* _btnAccountAgree = nullptr;
    Toggle* _btnPhoneLoginAgree = nullptr;
    InputField* _txtAccount = nullptr;
    // Emptied by Hide, like the code, name and id fields below.
    InputField* _txtPassword = nullptr;
    InputField* _txtAccountBlindPhoneOrEmail = nullptr;
    InputField* _inputPhoneNumber = nullptr;
    InputField* _inputPhoneSMS = nullptr;
    InputField* _inputRegName = nullptr;
    InputField* _inputRegId = nullptr;
    Text* _txtTip = nullptr;

    /// The sign-in that goes on once the terms are accepted.
    std::string _szProtocolPlatformCallback;
    // This and the next are set to 0 by each Show, so an earlier press does not count in a later
    // showing.
    uint32_t _uAccountSwitchClickTime = 0;
    uint32_t _uUnregisterClickTime = 0;
    // Seconds left; OnUpdate calls UpdateSmsCoolTime only while this is above 0.
    float _fPhoneLoginGetSMSCoolTime = 0;
    // Seconds left, counted down by OnUpdate and held at 0.
    float _fForgetGetRequestCoolTime = 0;
    // Empty until the first request: a 0 would hold back a press within the first 5 seconds of the
    // clock.
    std::optional<float> _fLastRegisterRequestTime;
    /// The recovery panel was opened from the real-name panel, and returns there.
    bool _bAntiRepeatForget = false;
    // Seconds since the last ShowTips; at 3 OnUpdate hides the line.
    float _fTipPassTime = 0;
    Tween _lastTipSequence;
    _eKXAccountDialogType _lastDialogType = eKXADTTip;
    std::string _lastDialogBuf;

    int32_t _uRequestTimeout = 30;
    std::string _lastLoginAction;
    std::string _lastLoginOpenId;
    std::string _lastLoginOpenKey;
    /// The service refuses this client.
    bool _bUnlaw = false;
    /// One probe for each distinct host.
    std::map<std::string, Ping> _listPingAddress;
};

}  // namespace tarnvale
