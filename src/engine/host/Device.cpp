/*
 * Answers what the program asks of its machine and holds the settings that go with it, in one
 * global state without a lock. Calls that need a desktop first check whether SDL's video is
 * running; without it the clipboard falls back to memory, while the error box and the screen saver
 * switch do nothing. The quit request, quality level and frame rate are merely stored here, for
 * other code to read and act on.
 */
#include "engine/host/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace tarnvale::Device {
namespace {

namespace fs = std::filesystem;

// By the start of a locale's name; the first match holds.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {{"zh_TW", "ChineseTraditional"},
                                                                        {"zh_HK", "ChineseTraditional"},
                                                                        {"zh", "ChineseSimplified"},
                                                                        {"en", "English"},
                                                                        {"C", "English"},
                                                                        {"POSIX", "English"},
                                                                        {"ar", "Arabic"},
                                                                        {"de", "German"},
                                                                        {"es", "Spanish"},
                                                                        {"fr", "French"},
                                                                        {"id", "Indonesian"},
                                                                        {"it", "Italian"},
                                                                        {"ja", "Japanese"},
                                                                        {"ko", "Korean"},
                                                                        {"nl", "Dutch"},
                                                                        {"pl", "Polish"},
                                                                        {"pt", "Portuguese"},
                                                                        {"ru", "Russian"},
                                                                        {"sv", "Swedish"},
                                                                        {"th", "Thai"},
                                                                        {"tr", "Turkish"},
                                                                        {"uk", "Ukrainian"},
                                                                        {"vi", "Vietnamese"}};

// Process-wide settings. A language name or URL opener, once set, takes the place of the machine's
// own.
struct State {
    std::string language;
    std::string clipboard;
    std::function<void(const std::string&)> urlOpener;
    bool quitRequested = false;
    // An index into QualityNames, kept in range by SetQualityLevel.
    int32_t qualityLevel = 1;
    int32_t targetFrameRate = kDisplayFrameRate;
    fs::path dataFolder;
} g_state;

// Asked anew on each call, so the answer follows SDL's video being started or shut down.
bool HasDisplay() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

// The first of these variables that is set and not empty.
std::string_view Environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A variable that is set but empty counts as missing, so the search goes on to the next
        // name.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

}  // namespace

std::string LanguageName() {
    if (!g_state.language.empty()) return g_state.language;
    // Follows the POSIX order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    const std::string_view locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"});
    if (locale.empty()) return "English";
    for (const auto& [prefix, name] : kLanguages) {
        // Only the start has to match, so "pt_BR.UTF-8" gives Portuguese. Longer prefixes must
        // stand before shorter ones in the table: "zh_TW.UTF-8" would otherwise stop at "zh" and
        // come out as simplified Chinese.
        if (locale.starts_with(prefix)) return std::string(name);
    }
    return "Unknown";
}

void SetLanguageName(std::string name) {
    g_state.language = std::move(name);
}

std::string GetClipboard() {
    if (!HasDisplay()) return g_state.clipboard;
    // SDL hands over a buffer that the caller must release with SDL_free; the pointer does so
    // after the text is copied into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    // Our own copy is kept even when there is a display, so GetClipboard can still return it once
    // video is shut down.
    g_state.clipboard = text;
    if (HasDisplay()) SDL_SetClipboardText(text.c_str());
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

bool OpenUrl(const std::string& url) {
    // Addresses may come from the web service, which must not be able to open files or start other handlers.
    if (const std::string lower = ToLower(url); !lower.starts_with("http://") && !lower.starts_with("https://")) {
        Log::Warning("not a web address: \"{0}\"", url);
        return false;
    }
    if (!g_state.urlOpener) return SDL_OpenURL(url.c_str()) == 0;
    g_state.urlOpener(url);
    return true;
}

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    g_state.urlOpener = std::move(opener);
}

// Sets a flag and returns at once. Passing false withdraws an earlier request.
void RequestQuit(bool quit) {
    g_state.quitRequested = quit;
}

bool IsQuitRequested() {
    return g_state.quitRequested;
}

const std::vector<std::string>& QualityNames() {
    static const std::vector<std::string> names = {"Low", "Medium"};
    return names;
}

int32_t QualityLevel() {
    return g_state.qualityLevel;
}

void SetQualityLevel(int32_t level) {
    // Out-of-range levels move to the nearest end: with two names, 5 becomes 1 and -3 becomes 0.
    // The size is made signed before the subtraction so that the bounds compare as signed numbers.
    g_state.qualityLevel = std::clamp(level, 0, static_cast<int32_t>(QualityNames().size()) - 1);
}

int32_t TargetFrameRate() {
    return g_state.targetFrameRate;
}

// The value is stored unchecked; kDisplayFrameRate is the only negative one given a meaning here.
void SetTargetFrameRate(int32_t framesPerSecond) {
    g_state.targetFrameRate = framesPerSecond;
}

void KeepScreenAwake(bool awake) {
    if (HasDisplay()) (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

const fs::path& DataFolder() {
    return g_state.dataFolder;
}

void SetDataFolder(const fs::path& folder) {
    // create_directories returns true only if it made the folder, so the permissions of an
    // existing one stay as they are. Failure throws, and the stored folder then keeps its former
    // value.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    g_state.dataFolder = folder;
}

}  // namespace tarnvale::Device
