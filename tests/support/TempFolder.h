/*
 * Gives a test its own directory on disk, made on construction and deleted with its contents on
 * destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarnvale {

// A new empty folder that is removed with its owner.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tarnvale-XXXXXX";
        // mkdtemp fills in the six X in place, so it needs a writable buffer.
        _path = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }

    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes with this statement, so the bytes are flushed before the path
        // is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::filesystem::path _path;
};

}  // namespace tarnvale
