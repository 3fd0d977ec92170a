// Any bytes as the text of every table.
#include "data/TableSet.h"
#include "data/TableSource.h"
#include "engine/base/Log.h"
#include "net/wire/Encrypt.h"

using namespace tarnvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetPrintThreshold(LogType::Exception);
    // EncryptBuff changes its buffer in place, so it gets a copy of the read-only input.
    std::vector<uint8_t> packed(data, data + size);
    Encrypt().EncryptBuff(packed);
    // The name asked for is ignored, so each table reads the same bytes.
    TableSet().LoadAll(TableSource([&](std::string_view) { return std::string(packed.begin(), packed.end()); }));
    return 0;
}
