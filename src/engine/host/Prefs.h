#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The key-value store of preferences. It lives in memory until a file is opened; changes reach the file on Save.
// A key holds one type: asking for another gives the fallback.
namespace tarnvale::Prefs {

// Replaces the store by the file's content. A missing file is an empty store; a damaged one is renamed and kept.
void Open(const std::filesystem::path& file);
// Forgets the file and every value, without saving.
void Close();
// Replaces the file in one step, readable by its owner only. A failure is logged and answers false.
bool Save();

bool HasKey(const std::string& key);
int32_t GetInt(const std::string& key, int32_t fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int32_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

}  // namespace tarnvale::Prefs
