/*
 * Keeps the account, its password and a guest's device id in the preferences. The account and
 * password are enciphered with the key from the settings on the way in and deciphered on the way
 * out, where a failure becomes an empty string and so an account that is not there. The device id
 * is made on first demand and then stays the same until it is cleared or replaced. Writers save at
 * once, except the deletion of all preferences, which leaves that to its caller.
 */
#include "platform/account/StoredAccount.h"

#include <cstring>
#include <map>

#include "core/base/Settings.h"
#include "engine/base/Log.h"
#include "engine/host/Calendar.h"
#include "engine/host/Device.h"
#include "engine/host/Encoding.h"
#include "engine/host/Prefs.h"
#include "engine/scene/Time.h"

namespace tarnvale {
namespace {

constexpr const char* kAccountKey = "KXGAME_ACCOUNT";
constexpr const char* kPasswordKey = "KXGAME_PASSWORD";
constexpr const char* kDeviceKey = "KXGAME_UUID";
constexpr const char* kSocialKey = "KXGAME_SNSKEY";
constexpr const char* kEnteredKey = "KXGAME_NEW_ACCOUNT_AUTO_SERVER";
constexpr const char* kWaitingPurchaseKeys[] = {"KXGAME_CIAP_STOREID", "KXGAME_CIAP_PRODUCTID", "KXGAME_CIAP_TOKEN",
                                                "KXGAME_CIAP_ORDERID"};

// The machine's own id would let anyone who knows it sign in as this guest, so it is never used.
std::string MakeDeviceId() {
    constexpr int64_t kEpochMilliseconds = 8 * Calendar::kSecondsPerHour * 1000;
    constexpr uint64_t kRandomBound = 1'000'000'000;
    // Adding 500 before the division rounds to the nearest second: 1499 ms gives 1 and 1500 ms
    // gives 2.
    const int64_t seconds = (Calendar::NowMilliseconds() - kEpochMilliseconds + 500) / 1000;
    // The step through 64 bits keeps the low 32 when the clock passes about 4295 seconds;
    // converting such a double straight to 32 bits is undefined.
    const auto microseconds = static_cast<uint32_t>(static_cast<uint64_t>(Time::RealTime() * 1e6));
    uint64_t random = 0;
    std::memcpy(&random, Encoding::SecureRandomBytes(sizeof random).data(), sizeof random);
    return Format("{0}-{1:X}-{2:X}-{3:X}", Device::LanguageName(), seconds, microseconds, random % kRandomBound);
}

}  // namespace

void DeleteAllPreferences() {
    std::map<std::string, std::string> spared;
    for (const char* key : kWaitingPurchaseKeys) {
        // Only keys that exist are kept, so that no empty purchase appears afterwards.
        if (Prefs::HasKey(key)) spared[key] = Prefs::GetString(key);
    }
    Prefs::DeleteAll();
    for (const auto& [key, value] : spared) Prefs::SetString(key, value);
}

void StoredAccount::SaveAccount(const std::string& szAccount, const std::string& szPassword) {
    Prefs::SetString(kAccountKey, Encrypt(szAccount));
    Prefs::SetString(kPasswordKey, Encrypt(szPassword));
    Prefs::Save();
}

bool StoredAccount::GetAccount(std::string& szAccount, std::string& szPassword) {
    if (Prefs::HasKey(kAccountKey) && Prefs::HasKey(kPasswordKey)) {
        szAccount = Decrypt(Prefs::GetString(kAccountKey));
        szPassword = Decrypt(Prefs::GetString(kPasswordKey));
        // An empty value is also what Decrypt returns on failure, so half a pair never gets out.
        if (!szAccount.empty() && !szPassword.empty()) return true;
    }
    szAccount.clear();
    szPassword.clear();
    return false;
}

bool StoredAccount::HasAccount() {
    std::string account;
    std::string password;
    return GetAccount(account, password);
}

std::string StoredAccount::GetEncryptKey() {
    return CurrentSettings().accountKey;
}

std::string StoredAccount::Encrypt(const std::string& text) {
    const std::string key = Encoding::ToUtf16LE(GetEncryptKey());
    return Encoding::ToBase64(Encoding::DesEncrypt(Encoding::ToUtf16LE(text), key, key));
}

// Undoes Encrypt step by step; bad Base64, a failed decipherment and an odd length all end in the
// same warning, which leaves the value out.
std::string StoredAccount::Decrypt(const std::string& stored) {
    const std::string key = Encoding::ToUtf16LE(GetEncryptKey());
    const std::optional<std::string> cipher = Encoding::FromBase64(stored);
    const std::optional<std::string> plain = cipher ? Encoding::DesDecrypt(*cipher, key, key) : std::nullopt;
    // A wrong key now and then yields valid padding by chance, nearly always one byte of it, which leaves half a unit.
    if (plain && plain->size() % 2 == 0) return Encoding::FromUtf16LE(*plain);
    Log::Warning("a stored value does not decipher with the account key");
    return {};
}

std::string StoredAccount::GetUUID() {
    // Saved before it is returned, since a guest whose id changed would sign in as somebody else.
    if (!Prefs::HasKey(kDeviceKey)) SaveUUID(MakeDeviceId());
    return Prefs::GetString(kDeviceKey);
}

void StoredAccount::SaveUUID(const std::string& id) {
    Prefs::SetString(kDeviceKey, id);
    Prefs::Save();
}

void StoredAccount::ClearUUID() {
    Prefs::DeleteKey(kDeviceKey);
    Prefs::DeleteKey(kSocialKey);
    Prefs::Save();
}

std::string StoredAccount::GetSNSKey() {
    return Prefs::GetString(kSocialKey);
}

bool StoredAccount::IsNewAccountAuto() {
    // Only the key's presence counts, so deleting all preferences makes this true again.
    return !Prefs::HasKey(kEnteredKey);
}

void StoredAccount::SetNewAccountAutoPass() {
    Prefs::SetInt(kEnteredKey, 1);
    Prefs::Save();
}

}  // namespace tarnvale
