#pragma once

#include <cstdint>
#include <string>

#include "core/screens/Screen.h"

namespace tarnvale {

struct KXServerInfo;

// The login window.
class LoginScreen : public Screen<LoginScreen> {
public:
    virtual void OnRoleListNotification() {}
};

// The account window, which holds the stored account and the server list.
class AccountScreen : public Screen<AccountScreen> {
public:
    // False when no account is stored.
    virtual bool GetAccount(std::string& szAccount, std::string& szPassword) { return false; }
    virtual void SaveAccount(const std::string& szAccount, const std::string& szPassword) {}
    virtual std::string GetSNSKey() { return {}; }
    virtual std::string GetUUID() { return {}; }
    virtual const KXServerInfo* GetServerInfoById(uint32_t idServer) { return nullptr; }
    virtual uint32_t GetWorldTotalOnline(uint32_t idworld) { return 0; }
    // How many players a world admits; 0 is no limit.
    virtual uint32_t GetWorldMaxOnline() { return 0; }
    virtual bool IsNewAccountAuto() { return false; }
    virtual void SetNewAccountAutoPass() {}
};

// The settings window.
class SettingScreen : public Screen<SettingScreen> {
public:
    virtual void SetNewFaceRP() {}
};

// The bridge to the device and the distribution channel.
class ChannelScreen : public Screen<ChannelScreen> {
public:
    virtual bool IsChinaChannel() { return false; }
    virtual std::string GetDownloadChannelInfo() { return {}; }
    virtual std::string getPackageName() { return {}; }
    virtual void ShowQuitDialog() {}
    virtual void ChinaChannelSendUserInfo(bool bCreateRole) {}
    virtual void OnChannelIAPResult(bool bSuccess) {}
};

// The start-up of the store's services.
class StoreServicesScreen : public Screen<StoreServicesScreen> {
public:
    virtual bool IsStoreInitialized() { return false; }
    // Adds the purchase manager to the application's node.
    virtual void AddPurchaseManager() {}
};

// The purchase manager, which exists once the store's services are up.
class PurchaseScreen : public Screen<PurchaseScreen> {
public:
    virtual bool CheckIAPLost() { return false; }
    virtual void OnVerifyIAPFinish(int32_t idBuy) {}
    virtual void OnWantIAP(uint32_t idMarket) {}
};

}  // namespace tarnvale
