#pragma once

#include "sandbox/kit/World.h"

namespace tarnvale::sandbox {

// The account when the password is its own.
std::optional<Account> SignIn(World& world, const std::string& name, const std::string& password);
// Makes the account unless it exists.
Account EnsureAccount(World& world, const std::string& name, const std::string& password);
// Twelve hexadecimal digits that only this sandbox can work out from the text. A guest is told the same password at
// every sign-in, and this way neither that nor the device id has to be stored.
std::string DeriveSecret(World& world, const std::string& text);

}  // namespace tarnvale::sandbox
