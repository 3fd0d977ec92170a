/*
 * Holds typed preferences in a map and mirrors them to a JSON file. Open loads the file or sets a
 * damaged one aside, the getters and setters touch memory only, and Save writes a draft that then
 * takes the file's place. An empty g_file means there is nowhere to save, and Save then reports
 * success without writing.
 */
#include "engine/host/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <variant>

#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace tarnvale::Prefs {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int32_t, float, std::string>;
using Store = std::map<std::string, Value>;

// The file is a JSON object with one section for each type, in the order of Value.
constexpr const char* kSections[] = {"ints", "floats", "strings"};

Store g_store;
fs::path g_file;
// Callers save freely, and a save waits for the disk; one that would change nothing is skipped.
std::optional<Store> g_saved;

std::optional<Store> Parse(const std::string& text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    Store store;
    for (const auto& [key, value] : (*json)[kSections[0]].Members()) {
        // One entry here that is not an integer condemns the whole file, whereas a float that is
        // not a number merely becomes 0.
        if (!value.Integer()) return std::nullopt;
        store[key] = static_cast<int32_t>(*value.Integer());
    }
    for (const auto& [key, value] : (*json)[kSections[1]].Members())
        store[key] = static_cast<float>(value.Real().value_or(0));
    for (const auto& [key, value] : (*json)[kSections[2]].Members()) store[key] = value.Text();
    return store;
}

std::string Dump(const Store& store) {
    Json json{Json::Object()};
    for (const auto& [key, value] : store) {
        // The variant's index picks the section: a float has index 1 and goes under "floats".
        json.Member(kSections[value.index()]).Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return json.Dump() + "\n";
}

void SetAside(const fs::path& file) {
    std::error_code error;
    fs::path kept = file.string() + ".damaged";
    // The first free name wins: ".damaged", then ".damaged2", ".damaged3", so earlier copies
    // survive.
    for (int number = 2; fs::exists(kept, error); ++number) kept = Format("{0}.damaged{1}", file.string(), number);
    fs::rename(file, kept, error);
    Log::Warning("{0} is damaged; it is kept as {1}", file.string(), kept.string());
    if (error) g_file.clear();  // what could not be moved must not be overwritten
}

bool WriteDurably(const fs::path& file, std::string_view bytes) {
    // O_EXCL refuses an existing file, so a draft left by an interrupted save has to go first.
    unlink(file.c_str());
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    // A write may take only part of the bytes: if 60 of 100 are accepted, the next round offers
    // the remaining 40.
    for (ssize_t written = 0; !bytes.empty(); bytes.remove_prefix(written)) {
        written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0) break;
    }
    // The data must be on disk before Save renames the draft, or a crash could leave the final
    // name on incomplete content.
    const bool complete = bytes.empty() && fsync(descriptor) == 0;
    // Closing comes first in the condition so that the descriptor is released after a failed write
    // too.
    return close(descriptor) == 0 && complete;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = g_store.find(key);
    const T* value = found != g_store.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}

}  // namespace

void Open(const fs::path& file) {
    g_store.clear();
    g_saved.reset();
    // Set before parsing, because SetAside may clear it again.
    g_file = file;
    if (std::error_code error; !fs::exists(file, error)) return;
    if (std::optional<Store> store = Parse(ReadFile(file).value_or(""))) {
        g_store = std::move(*store);
    } else {
        SetAside(file);
    }
}

void Close() {
    g_store.clear();
    g_file.clear();
}

bool Save() {
    // An empty g_saved equals no store, so the first save after Open always writes.
    if (g_file.empty() || g_saved == g_store) return true;
    std::error_code ignored;
    fs::create_directories(g_file.parent_path(), ignored);
    const fs::path draft = g_file.string() + ".new";
    // The draft lies in the same directory, so the rename stays within one file system and
    // replaces the old file atomically.
    if (WriteDurably(draft, Dump(g_store)) && rename(draft.c_str(), g_file.c_str()) == 0) {
        g_saved = g_store;
        return true;
    }
    Log::Error("cannot save {0}: {1}", g_file.string(), std::strerror(errno));
    return false;
}

bool HasKey(const std::string& key) {
    return g_store.contains(key);
}

int32_t GetInt(const std::string& key, int32_t fallback) {
    return Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void SetInt(const std::string& key, int32_t value) {
    g_store[key] = value;
}

void SetFloat(const std::string& key, float value) {
    g_store[key] = value;
}

void SetString(const std::string& key, const std::string& value) {
    g_store[key] = value;
}

void DeleteKey(const std::string& key) {
    g_store.erase(key);
}

void DeleteAll() {
    g_store.clear();
}

}  // namespace tarnvale::Prefs
