#pragma once

#include <string>

#include "core/screens/AccountScreens.h"

namespace tarnvale {

/// Deletes every preference, without saving. It spares a paid purchase that still waits for verification, because the
/// store would not deliver that again.
void DeleteAllPreferences();

/// The account and the device id, as the preferences keep them.
class StoredAccount : public AccountScreen {
public:
    void SaveAccount(const std::string& szAccount, const std::string& szPassword) override;
    /// False, with both left empty, unless both are stored and decipher.
    bool GetAccount(std::string& szAccount, std::string& szPassword) override;
    bool HasAccount();

    static std::string GetEncryptKey();
    static std::string Encrypt(const std::string& text);
    /// Empty for what this key did not encipher.
    static std::string Decrypt(const std::string& stored);

    /// Makes an id when none is stored. The id alone signs a guest in, so it is as secret as a password.
    std::string GetUUID() override;
    void SaveUUID(const std::string& id);
    void ClearUUID();
    std::string GetSNSKey() override;

    /// True until the game is first entered; so long the login window connects without a press.
    bool IsNewAccountAuto() override;
    void SetNewAccountAutoPass() override;
};

}  // namespace tarnvale
