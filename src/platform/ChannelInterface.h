#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Settings.h"
#include "core/base/Singleton.h"
#include "core/screens/AccountScreens.h"

namespace tarnvale {

class HostActivity;
class Json;

/// What the account window, or the China channel's own account screen, opens with.
enum _eAccountWndMode : int32_t { eAccountWndEmpty = 0, eAccountWndSignIn = 1, eAccountWndInfo = 2 };

/// The client's only way into the activity that hosts it, and the owner of the channel and region rules.
class ChannelInterface : public SceneSingleton<ChannelInterface>, public ChannelScreen {
public:
    using Argument = std::optional<std::string>;

    static constexpr const char* _GUEST_ = "GUEST";
    static constexpr const char* _WECHAT_ = "WECHAT";
    static constexpr const char* _FACEBOOK_ = "FACEBOOK";
    static constexpr const char* _APPLE_ = "APPLE";
    static constexpr const char* _GOOGLE_ = "GOOGLE";
    static constexpr const char* _PHONE_ = "PHONE";
    static inline const std::string& _WECHAT_APPID_ = CurrentSettings().wechatAppId;

    void OnCreate() override;
    /// Replaces the desktop host, by one that must outlive its use.
    void SetActivity(HostActivity* activity) { _activity = activity; }

    // Calls pass the arguments before the first missing one. A failed call, or a yes or no that is not a number,
    // throws, and so ends whatever operation made it.

    std::string CallAndroidFunc(const std::string& method, Argument a = {}, Argument b = {}, Argument c = {});
    void CallAndroidVoidFunc(const std::string& method, Argument a = {}, Argument b = {}, Argument c = {},
                             Argument d = {});
    bool CallAndroidFuncB(const std::string& method, Argument a = {}, Argument b = {}, Argument c = {});

    // Channel rules and small services.

    std::string GetDownloadChannelInfo() override;
    /// Compares the download channel, ignoring case.
    bool IsDownloadChannel(std::string_view name);
    bool IsChinaChannel() override;
    /// Whether the player is in the Chinese region.
    bool IsCN();
    bool IsCNLan();
    bool IsCNCP() const { return false; }
    std::string getPackageName() override;
    std::string GetMarketUrl();
    std::string GetServerName(uint32_t idName);
    /// The sign that goes before a price.
    std::string GetCurrencyCode();
    void OpenMoreGamePage();
    void OpenService();
    void SetQQGrounpInfo(const std::string& id, const std::string& key);
    void OnekeyQQGrounp();
    void ShowQuitDialog() override;
    void QuitApp();
    void ShowRate();
    void OnAccountLoginSuccess();
    bool IsPlatformLoginSupport(const std::string& platform);

    // The sign-in chain.

    void AccountLoginRequestRegionUrl();
    void AccountLoginStart();
    void ShowAccountWnd(int32_t mode);
    void PlatformLogin(const std::string& platform);
    /// Forgets the account and the preferences, and returns to the login window.
    void ExitToLogin();
    void ChinaChannelSendUserInfo(bool bCreateRole) override;

    // Purchases on the China channel.

    void ChinaChannelOnWantIAP(const std::string& productId, uint32_t idMarket);
    void OnChannelIAPResult(bool bSuccess) override;
    /// True while a channel purchase is pending, which is then sent for verification again.
    bool CheckIAPLost();
    void DelayIAPRetury();

    // Sharing and reward videos.

    void SharedScreentshot();
    virtual std::string GetShareExtendTxt();
    virtual bool IsFileUnavailable(const std::string& path);
    bool IsRewardVideoReady(bool bIncludeOwn);
    void ShowRewardVideo(bool bIncludeOwn);

    // The activity's callbacks.

    void AccountLogout(const std::string& ignored);
    void AccountSwitch(const std::string& identity);
    void OnPlatformLoginSuccess(const std::string& userId);
    void OnWXLoginSuccess(const std::string& code);
    void OnAppleLogin(const std::string& userId);
    void OnChannelIAP(const std::string& context);
    void OnChannelIAPCancel() {}
    void OnSharedFinishCallback(const std::string& ignored);
    void OnRewardVideoFinish();

private:
    std::string CallActivity(const std::string& method, std::initializer_list<Argument> arguments);
    bool DecideRegion();
    /// What every report to the China channel begins with, "ServerID" to "RoleCreateTime". Null on another channel,
    /// without a player, and when the server is not listed.
    Json DescribeRoleToChannel();
    void VerifyChannelOrder(bool bRetry);
    void ShareOnceWritten();

    HostActivity* _activity = nullptr;
    std::string _szChannel;
    bool _bTestCN = false;
    bool _bCN = true;
    bool _bSwitchAccount = false;
    std::string _strQQGrounpId;
    std::string _strQQGrounpKey;

    // The pending channel purchase.
    std::string _lastIAPPID;
    std::string _lastIAPTOKEN;
    std::string _lastIAPOID;
    uint32_t _ulastIAPRetury = 0;
};

inline ChannelInterface* Channel() {
    return ChannelInterface::Instance();
}

}  // namespace tarnvale
