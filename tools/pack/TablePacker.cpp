/*
 * Turns a folder of plain CSV tables into enciphered files in a package folder, stopping with an
 * exception at the first one that can't be read or written.
 */
#include "TablePacker.h"

#include <fstream>
#include <stdexcept>

#include "data/CsvReader.h"
#include "data/TableSource.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"

namespace tarnvale {

std::string PackTable(std::string_view plain) {
    // Line ends are first reduced to LF, or an existing CR LF would become CR CR LF.
    std::string bytes = ReplaceAll(ReplaceAll(plain, "\r\n", "\n"), "\n", "\r\n");
    CipherTable(bytes);
    return bytes;
}

size_t PackTables(const std::filesystem::path& plainFolder, const std::filesystem::path& package) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(plainFolder)) {
        if (entry.path().extension() != ".csv") continue;
        const std::optional<std::string> plain = ReadFile(entry.path());
        if (!plain) throw std::runtime_error("cannot read " + entry.path().string());

        std::filesystem::create_directories(package);
        const auto target = package / entry.path().filename().replace_extension(kPackedTableExtension);
        std::ofstream out(target, std::ios::binary);
        out << PackTable(*plain);
        out.close();
        // Checked after closing, since buffered bytes may fail only when flushed.
        if (!out) throw std::runtime_error("cannot write " + target.string());
        ++count;
    }
    return count;
}

}  // namespace tarnvale
