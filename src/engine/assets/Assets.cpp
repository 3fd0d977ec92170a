/*
 * Finds and reads asset files through an index from normalized path to file, which is built when
 * the folder is opened and serves the lookups after that. Two counters, one for openings and one
 * for releases, let callers notice a change by comparing with the number they saw before. A
 * release asked for during a frame is held back and counted by the first query in another frame.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace tarnvale {

namespace fs = std::filesystem;

namespace {

fs::path assetFolder;
std::multimap<std::string, fs::path> filesByPath;
int generation = 0;
int releases = 0;
/// The frame in which a release was asked for and not yet counted.
std::optional<uint32_t> releaseFrame;

bool HasExtension(const fs::path& file, std::string_view extension) {
    return EqualsIgnoreCase(file.extension().native(), extension);
}

}  // namespace

void Assets::Open(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw AssetError(Format("{0}: no such asset folder", folder.native()));
    assetFolder = fs::canonical(folder);
    filesByPath.clear();
    ++generation;
    // Cuts off the folder and the slash after it: with /data/assets, 12 characters long,
    // /data/assets/UI/Icon.png is indexed as ui/icon.
    const size_t prefix = assetFolder.native().size() + 1;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assetFolder)) {
        // Links are skipped, so a file that is merely linked into the folder cannot be found.
        if (entry.is_symlink() || !entry.is_regular_file()) continue;
        filesByPath.emplace(Normalize(fs::path(entry.path()).replace_extension().native().substr(prefix)),
                            entry.path());
    }
}

const fs::path& Assets::Folder() {
    return assetFolder;
}

int Assets::Generation() {
    return generation;
}

// What the asking frame destroyed still holds its assets until that frame ends, so the release counts from the next.
void Assets::ReleaseUnused() {
    if (!Scene::Exists()) {
        ++releases;
        return;
    }
    releaseFrame = Time::FrameCount();
}

int Assets::Releases() {
    // After a request in frame 10 the count stays as it was until a call in another frame, or one
    // without a scene.
    if (releaseFrame && (!Scene::Exists() || Time::FrameCount() != *releaseFrame)) {
        releaseFrame.reset();
        ++releases;
    }
    return releases;
}

std::string Assets::Normalize(std::string_view path) {
    return ToLower(ReplaceAll(path, "\\", "/"));
}

std::optional<fs::path> Assets::Locate(std::string_view path, std::initializer_list<std::string_view> extensions) {
    const auto [first, last] = filesByPath.equal_range(Normalize(path));
    if (first != last && extensions.size() == 0) return first->second;
    // The order of the extensions decides, not that of the files.
    for (const std::string_view extension : extensions) {
        for (auto at = first; at != last; ++at) {
            if (HasExtension(at->second, extension)) return at->second;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path, std::initializer_list<std::string_view> extensions) {
    const auto file = Locate(path, extensions);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Assets::ReadFromPackage(std::string_view path) {
    // Without a separator, npos + 1 wraps to 0 and the whole path is kept.
    return Read(Format("package/{0}", path.substr(path.find_last_of("/\\") + 1)));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // The slash keeps ui from also matching uikit/icon; the folder itself is given without one at
    // its end.
    const std::string prefix = folder.empty() ? "" : Normalize(folder) + "/";
    std::vector<std::string> paths;
    for (auto at = filesByPath.lower_bound(prefix); at != filesByPath.end() && at->first.starts_with(prefix); ++at) {
        if (HasExtension(at->second, extension)) paths.push_back(at->first);
    }
    return paths;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    // An empty file yields an empty string, not nothing.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace tarnvale
