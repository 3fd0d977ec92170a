#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

class CsvReader;

inline constexpr std::string_view kPackedTableExtension = ".tbl";

/// Where the enciphered table files come from.
class TableSource {
public:
    /// Gives the bytes of the table at a path such as "cfg/m_item", or nothing.
    using Reader = std::function<std::optional<std::string>(std::string_view path)>;

    explicit TableSource(Reader reader) : _reader(std::move(reader)) {}
    /// The package that `tarnvale-pack` wrote into a folder.
    static TableSource Folder(std::filesystem::path package);

    /// The deciphered table; an absent one is logged and gives an invalid reader.
    CsvReader Open(std::string_view path) const;

private:
    Reader _reader;
};

/// The name a package knows an asset by: the last segment of its path.
std::string_view PackageAssetName(std::string_view path);

}  // namespace tarnvale
