/*
 * Writes one escaped row for each distinct original text, under a running id.
 */
#include "data/CfgTextWriter.h"

#include <ostream>

#include "engine/base/Strings.h"

namespace tarnvale {

namespace {

std::string Escaped(const std::string& text) {
    return ReplaceAll(ReplaceAll(text, "\n", "<end>"), ",", "~");
}

}  // namespace

void CfgTextWriter::Write(const GameText& text) {
    // Taken before the duplicate test: a repeat at id 5 writes nothing, and the next text still
    // gets 6.
    const uint32_t id = _nextId++;
    if (!listRecords.insert(text.GetOrgText()).second) return;
    _out << Format("{0},{1},{2},{3}\r\n", id, Escaped(text.arrText[1]), Escaped(text.GetOrgText()),
                   Escaped(text.arrText[3]));
}

}  // namespace tarnvale
