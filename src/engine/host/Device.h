#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What the program may ask of the machine it runs on.
namespace tarnvale::Device {

// The user's language in English: "English", "ChineseSimplified", ... or "Unknown".
std::string LanguageName();
// An empty name returns to the environment's.
void SetLanguageName(std::string name);

// The desktop's clipboard, or one of our own when there is no display.
std::string GetClipboard();
void SetClipboard(const std::string& text);

// Opens an http or https address in the user's browser; anything else is refused.
bool OpenUrl(const std::string& url);
// Receives the addresses in place of the browser; an empty function returns to it.
void SetUrlOpener(std::function<void(const std::string&)> opener);

// A message box of the desktop, for when the program's own interface cannot run. Returns once it is closed.
void ShowErrorBox(const std::string& title, const std::string& message);

// Asks the frame loop to end.
void RequestQuit(bool quit = true);
bool IsQuitRequested();

// The quality levels, lowest first, which the renderer reads.
const std::vector<std::string>& QualityNames();
int32_t QualityLevel();
void SetQualityLevel(int32_t level);

constexpr int32_t kDisplayFrameRate = -1;
int32_t TargetFrameRate();
void SetTargetFrameRate(int32_t framesPerSecond);
void KeepScreenAwake(bool awake);

// Where this run keeps its files; empty until it is set. Setting creates the folder, for its owner only.
const std::filesystem::path& DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

}  // namespace tarnvale::Device
