#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_set>

#include "data/GameText.h"

namespace tarnvale {

/// Writes the tables' texts as rows of a game-text table, for translators.
class CfgTextWriter {
public:
    explicit CfgTextWriter(std::ostream& out) : _out(out) {}

    void StartAt(uint32_t firstId) { _nextId = firstId; }

    /// Each text takes the next id, but only a wording not written before gets a line.
    template <class... More>
    void Record(const GameText& text, const More&... more) {
        Write(text);
        (Write(more), ...);
    }

    template <class Texts>
    void RecordAll(const Texts& texts) {
        for (const GameText& text : texts) Write(text);
    }

    bool IsInListRecord(const std::string& source) const { return listRecords.contains(source); }
    void ClearListRecord() { listRecords.clear(); }

private:
    void Write(const GameText& text);

    std::ostream& _out;
    uint32_t _nextId = 0;
    std::unordered_set<std::string> listRecords;
};

}  // namespace tarnvale
