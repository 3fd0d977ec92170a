#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

/// A malformed asset; the message names the file and, where there is one, the place in it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files of the asset folder, by path without extension, ignoring case and reading "\" as "/". Paths are looked up
/// in an index made when the folder is opened, so none can lead outside it.
///
/// The sub-folder "package" is the table package: it is flat, and keyed by a path's last segment.
namespace Assets {

/// Indexes the folder and forgets every cached asset; no scene may be using them.
void Open(const std::filesystem::path& folder);
const std::filesystem::path& Folder();
/// Grows with every `Open`, so that caches know when they are out of date.
int Generation();
/// Asks the caches to let go of the assets that nothing else holds any more. Each does so when it is next used, after
/// what was destroyed in this frame has been freed.
void ReleaseUnused();
/// Grows with every `ReleaseUnused`, once the frame that asked has ended.
int Releases();

/// The form in which paths are compared.
std::string Normalize(std::string_view path);
/// The file with the first of these extensions (".xml") that exists; with none given, with any extension.
std::optional<std::filesystem::path> Locate(std::string_view path,
                                            std::initializer_list<std::string_view> extensions = {});
/// A copy of the file's bytes.
std::optional<std::string> Read(std::string_view path, std::initializer_list<std::string_view> extensions = {});
std::optional<std::string> ReadFromPackage(std::string_view path);
/// The paths below a folder that have this extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Assets

/// The bytes of any file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace tarnvale
