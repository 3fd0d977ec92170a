// CLI11 is slow to compile, so this is the only file that includes it.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "core/base/Settings.h"
#include "engine/base/Strings.h"

namespace tarnvale {
namespace {

constexpr size_t kSigningKeyLength = 96;
constexpr size_t kAccountKeyLength = 4;
constexpr uint32_t kLargestSide = 16384;

// Turns "--local-port" into "TARNVALE_LOCAL_PORT". It cuts two characters off without looking at
// them, so the caller must pass only names that begin with "--".
std::string EnvironmentName(const std::string& flag) {
    std::string name = "TARNVALE_";
    for (char letter : flag.substr(2)) name += letter == '-' ? '_' : static_cast<char>(std::toupper(letter));
    return name;
}

void AddFlags(CLI::App& app, const std::string& group, const std::vector<ProgramFlag>& flags) {
    for (const ProgramFlag& flag : flags) {
        // `std::visit` calls this with whichever pointer type the flag holds, and needs the same
        // return type from each; both branches give a `CLI::Option*`. A bool becomes a switch that
        // needs no value.
        const auto add = [&](auto* value) {
            if constexpr (std::is_same_v<decltype(value), bool*>) {
                return app.add_flag(flag.name, *value, flag.help);
            } else {
                // Records the variable's present value as the default that --help shows, so the
                // target must hold its default before the flag is added.
                return app.add_option(flag.name, *value, flag.help)->capture_default_str();
            }
        };
        CLI::Option* option = std::visit(add, flag.value)->required(flag.required);
        // A flag given twice is no mistake: "--local-port 1 --local-port 2" leaves 2.
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        // Positional arguments get no environment variable, as their names lack the dashes that
        // `EnvironmentName` removes.
        if (flag.name.starts_with("--")) option->group(group)->envname(EnvironmentName(flag.name));
    }
}

// Binds the flags straight to the fields of `settings` and to `size`, so both must outlive the
// parse. The size stays text here, since one flag fills two fields; `ApplySize` splits it
// afterwards.
void AddSettings(CLI::App& app, Settings& settings, std::string& size) {
    AddFlags(app, "Options",
             {{"--assets", "Folder of the baked game", &settings.assets},
              {"--profile", "Folder for preferences and logs", &settings.profile},
              {"--size", "Window size, WxH", &size},
              {"--service", "Root of the web service", &settings.service}});
    AddFlags(app, "Addresses",
             {{"--china-service", "Root of the web service on the China channel", &settings.chinaService},
              {"--local-host", "Game server of the developer button", &settings.localHost},
              {"--local-port", "Its port", &settings.localPort},
              {"--local-password", "Password of its test account", &settings.localPassword},
              {"--terms-url", "Terms of service and privacy policy", &settings.termsUrl},
              {"--china-terms-url", "Terms of service in the Chinese region", &settings.chinaTermsUrl},
              {"--china-privacy-url", "Privacy policy there", &settings.chinaPrivacyUrl},
              {"--more-games-url", "Root of the site with more games", &settings.moreGamesUrl},
              {"--china-more-games-url", "The same in the Chinese region", &settings.chinaMoreGamesUrl},
              {"--social-url", "Social page", &settings.socialUrl},
              {"--store-url", "Store page", &settings.storeUrl},
              {"--community-group", "Community group id", &settings.communityGroup},
              {"--community-key", "The key to join it", &settings.communityKey},
              {"--wechat-app-id", "WeChat application id of the sign-in", &settings.wechatAppId}});
    AddFlags(app, "Channel",
             {{"--package-name", "Package name sent to the service", &settings.packageName},
              {"--channel", "Distribution channel", &settings.channel},
              {"--china", "Follow the China channel's rules", &settings.china},
              {"--sign-ins", "Supported sign-ins, comma-separated", &settings.signIns},
              {"--video-ready", "Rewarded videos are available (=false to refuse)", &settings.videoReady}});
    AddFlags(app, "Keys",
             {{"--cipher-key1", "First key of the stream cipher", &settings.cipher.key1},
              {"--cipher-key2", "Second key", &settings.cipher.key2},
              {"--cipher-aa", "First mixing constant", &settings.cipher.aa},
              {"--cipher-bb", "Second mixing constant", &settings.cipher.bb},
              {"--cipher-cc", "Third mixing constant", &settings.cipher.cc},
              {"--signing-key", "96 characters that sign account requests", &settings.signingKey},
              {"--account-key", "Key text of the stored password", &settings.accountKey}});
    // The fields are 32 bits wide, but these constants must each fit in one byte.
    for (const char* flag : {"--cipher-aa", "--cipher-bb", "--cipher-cc"})
        app.get_option(flag)->check(CLI::Range(0, 255));
    // --help must not print a key that came from the environment or the build.
    for (const char* flag : {"--signing-key", "--account-key"}) app.get_option(flag)->default_str("");
}

// Expects exactly two conversions. In "1280x720p" the trailing %c catches the p and makes it
// three, while "1280x" yields one; both are refused. Five digits at most are read per side, so
// 99999 is still parsed and then fails the limit of 16384. The fields are written before the
// check, so after a throw they may hold rejected numbers.
void ApplySize(const std::string& size, Settings& settings) {
    char rest = 0;
    const bool parsed = std::sscanf(size.c_str(), "%5ux%5u%c", &settings.width, &settings.height, &rest) == 2;
    const auto fits = [](uint32_t side) { return side > 0 && side <= kLargestSide; };
    if (!parsed || !fits(settings.width) || !fits(settings.height)) {
        throw CLI::ValidationError("--size", "expected WxH, such as 1280x720");
    }
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                             const std::vector<ProgramFlag>& programFlags) {
    Settings& settings = CurrentSettings();
    // Starts from the current size, so that without --size `ApplySize` reads back the same two
    // numbers.
    std::string size = std::to_string(settings.width) + "x" + std::to_string(settings.height);
    CLI::App app(description);
    // Uses the same group name as the first settings, which puts a program's own flags under one
    // heading with them in the help.
    AddFlags(app, "Options", programFlags);
    AddSettings(app, settings, size);

    CommandLine result;
    try {
        app.parse(argc, argv);
        // The checks from here on throw the parser's own error type, so a bad size or key is
        // reported and ends the program just as an unknown flag does. --help also leaves `parse`
        // by an exception, and so skips them.
        ApplySize(size, settings);
        if (settings.signingKey.size() != kSigningKeyLength) {
            throw CLI::ValidationError("--signing-key", "expected 96 characters");
        }
        if (Utf16Length(settings.accountKey) != kAccountKeyLength) {
            throw CLI::ValidationError("--account-key", "expected 4 characters");
        }
    } catch (const CLI::ParseError& error) {
        // Prints the help or the message and returns the exit code, which is 0 for --help.
        result.exitStatus = app.exit(error);
    }
    for (std::string* root : {&settings.service, &settings.chinaService}) {
        while (root->ends_with('/')) root->pop_back();
    }
    // A default does not count as given. A value from the environment does, because the parser
    // stores it like one from the command line.
    for (const CLI::Option* option : app.get_options()) {
        if (option->count() > 0) result.given.push_back(option->get_name());
    }
    return result;
}

}  // namespace tarnvale
