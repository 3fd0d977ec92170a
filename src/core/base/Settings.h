#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarnvale {

// The values that the client, the server and the table packer must agree on.
struct CipherKeys {
    uint32_t key1 = 0x5E27C19B;
    uint32_t key2 = 0xB46D7B41;
    uint32_t aa = 0x3D;
    uint32_t bb = 0xA6;
    uint32_t cc = 0x59;
};

std::filesystem::path DefaultAssetFolder();    // <program folder>/../assets
std::filesystem::path DefaultProfileFolder();  // <XDG data folder>/tarnvale

// Everything an installation may change. No default names a real host.
struct Settings {
    std::filesystem::path assets = DefaultAssetFolder();
    std::filesystem::path profile = DefaultProfileFolder();
    uint32_t width = 1280;
    uint32_t height = 720;

    // Roots of the web service, without a trailing slash.
    std::string service = "http://127.0.0.1:5080";
    std::string chinaService;  // empty: the same as `service`
    // Where the developer button connects.
    std::string localHost = "127.0.0.1";
    uint32_t localPort = 5000;
    std::string localPassword = "guest";

    // Pages that the client opens in the browser.
    std::string termsUrl;  // one page for the terms and the privacy policy
    std::string chinaTermsUrl;
    std::string chinaPrivacyUrl;
    std::string moreGamesUrl;  // the site's root, as is the next
    std::string chinaMoreGamesUrl;
    std::string socialUrl;
    std::string storeUrl;
    std::string communityGroup;
    std::string communityKey;
    std::string wechatAppId;  // the WeChat application id of the sign-in

    // What the desktop host answers in place of a distribution channel.
    std::string packageName = "org.tarnvale.game";
    std::string channel = "googleplay";
    bool china = false;
    std::string signIns = "GUEST";  // comma-separated
    bool videoReady = true;

    CipherKeys cipher;
    // Scrambles the device id into the "signtoken" of account requests; 96 letters and digits.
    std::string signingKey =
        "h4TqZ8mWc2LxV7bNe5RkY1sGu9DfJ3aPo6HiC0vMz8XwQ2nBt7KyE4rSd1UgF5jAl9OpI3cVm6ZxW0qNb8TeR2kYs7GuD4fJ";
    // Enciphers the stored account password.
    std::string accountKey = "q7#M";

    const std::string& ChinaService() const { return chinaService.empty() ? service : chinaService; }
};

// The settings of this process. Change them only before other threads start.
Settings& CurrentSettings();

// A flag ("--seed") or positional argument ("script") of one program.
struct ProgramFlag {
    std::string name;
    std::string help;
    std::variant<std::string*, std::filesystem::path*, uint32_t*, bool*> value;
    bool required = false;
};

struct CommandLine {
    // Set when the program should end at once: after --help, or after a mistake was reported.
    std::optional<int> exitStatus;
    std::vector<std::string> given;  // the flags that were named, or set in the environment

    bool Has(const std::string& flag) const;
};

// Fills CurrentSettings() and the program's own flags. "--some-flag" falls back on TARNVALE_SOME_FLAG.
CommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                             const std::vector<ProgramFlag>& programFlags = {});

}  // namespace tarnvale
