// Stands in for libFuzzer's main: runs the target once on every file of a folder.
#include <iostream>

#include "engine/assets/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(argv[1]), {});
    for (const std::filesystem::path& file : files) {
        std::cerr << file.filename().native() << '\n';
        const std::string bytes = tarnvale::ReadFile(file).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    return files.empty() ? 1 : 0;
}
