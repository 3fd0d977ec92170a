#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnvale {

/// A plain table as the client reads it: CR LF line ends, enciphered.
std::string PackTable(std::string_view plain);

/// Packs every "*.csv" of a folder into the package folder and answers how many there were.
/// Throws `std::runtime_error` when a file cannot be read or written.
size_t PackTables(const std::filesystem::path& plainFolder, const std::filesystem::path& package);

}  // namespace tarnvale
