/*
 * Packs a folder of plain tables from the command line: the parser fills in both folders,
 * `PackTables` does the work, and its count or exception decides the exit status.
 */
#include <exception>
#include <iostream>

#include "TablePacker.h"
#include "core/base/Settings.h"

int main(int argc, char** argv) {
    using namespace tarnvale;

    std::filesystem::path plain;
    std::filesystem::path package;
    const CommandLine commandLine = ParseCommandLine(
        argc, argv, "Packs plain tables into the enciphered package.",
        {{"plain", "Folder of *.csv tables", &plain, true}, {"package", "Folder to write", &package, true}});
    if (commandLine.exitStatus) return *commandLine.exitStatus;

    try {
        const size_t count = PackTables(plain, package);
        // Thrown into the handler below, so that a folder without tables ends with status 1.
        if (count == 0) throw std::runtime_error("no *.csv tables in " + plain.string());
        std::cout << "Packed " << count << " tables into " << package.string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tarnvale-pack: " << error.what() << '\n';
        return 1;
    }
}
