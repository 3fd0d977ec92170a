/*
 * Checks and creates accounts, and derives secrets from a text. All three public functions go
 * through Hash, so its rounds, digest and salt form are part of the stored data: change one and no
 * stored password matches any more, and each derived secret changes too. SignIn repeats the hash
 * with the stored salt, while DeriveSecret uses one key from the world's state as the salt.
 */
#include "sandbox/kit/Accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/host/Encoding.h"

namespace tarnvale::sandbox {
namespace {

// Passwords are random rather than chosen, so a modest work factor is enough.
constexpr int kRounds = 4096;
constexpr size_t kSaltBytes = 16;
constexpr size_t kSecretDigits = 12;

// Gives 32 bytes as 64 hexadecimal digits. The salt goes in as its text, the 32 digits from
// NewSalt, and is not decoded to bytes first.
std::string Hash(const std::string& secret, const std::string& salt) {
    std::string digest(32, '\0');
    if (!PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kRounds,
                           EVP_sha256(), static_cast<int>(digest.size()),
                           reinterpret_cast<unsigned char*>(digest.data()))) {
        throw std::runtime_error("cannot hash");
    }
    return Encoding::ToHex(digest);
}

std::string NewSalt() {
    return Encoding::ToHex(Encoding::SecureRandomBytes(kSaltBytes));
}

}  // namespace

std::optional<Account> SignIn(World& world, const std::string& name, const std::string& password) {
    const std::optional<Account> account = world.store.FindAccount(name);
    if (!account) return std::nullopt;
    const std::string hash = Hash(password, account->salt);
    // CRYPTO_memcmp reads the same length from both sides, so the sizes must be compared first.
    // Its running time does not depend on where the two differ.
    const bool matches = hash.size() == account->passwordHash.size() &&
                         CRYPTO_memcmp(hash.data(), account->passwordHash.data(), hash.size()) == 0;
    return matches ? account : std::nullopt;
}

Account EnsureAccount(World& world, const std::string& name, const std::string& password) {
    // An existing account comes back as stored, without a look at the password; SignIn is the call
    // that compares it.
    if (const std::optional<Account> known = world.store.FindAccount(name)) return *known;
    Account account{name, NewSalt()};
    account.passwordHash = Hash(password, account.salt);
    world.store.SaveAccount(account);
    return account;
}

std::string DeriveSecret(World& world, const std::string& text) {
    Json& key = world.State("secretKey");
    // The reference leads into the world's state, so the first call stores the key there. The same
    // text gives the same secret only as long as that key stays.
    if (key.IsNull()) key = NewSalt();
    return Hash(text, key.Text()).substr(0, kSecretDigits);
}

}  // namespace tarnvale::sandbox
