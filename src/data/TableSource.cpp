/*
 * Opens tables by path through whatever reader function the source was built with. Folder supplies
 * one that looks in a single directory, so "cfg/m_item" is read from m_item.tbl there.
 */
#include "data/TableSource.h"

#include "data/CsvReader.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace tarnvale {

std::string_view PackageAssetName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept. The result is a view into
    // the argument.
    return path.substr(path.find_last_of('/') + 1);
}

TableSource TableSource::Folder(std::filesystem::path package) {
    return TableSource([package = std::move(package)](std::string_view path) {
        return ReadFile(package / Format("{0}{1}", PackageAssetName(path), kPackedTableExtension));
    });
}

CsvReader TableSource::Open(std::string_view path) const {
    if (auto bytes = _reader(path)) return CsvReader::FromBytes(path, std::move(*bytes));
    Log::Error("{0} not found!", path);
    return {};
}

}  // namespace tarnvale
