#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/GameEnums.h"
#include "core/base/ValueHolders.h"
#include "data/GameText.h"
#include "data/RowIndex.h"

namespace tarnvale {

class CfgTextWriter;
class CsvReader;
class RoleAttr;
class TableRow;
class TableSet;
class TableSource;
class Sprite;

/// The base of every table class. Tables are filled once and read-only afterwards, so rows never move.
class IDataConfig {
public:
    IDataConfig() = default;
    IDataConfig(const IDataConfig&) = delete;
    IDataConfig& operator=(const IDataConfig&) = delete;
    virtual ~IDataConfig() = default;

    /// Reads the table's files. False when one is missing; an unreadable cell throws `TableError`.
    virtual bool LoadData(const TableSource& source) { return true; }
    /// Hands the table's texts, in row order, to the export for translators.
    virtual void WriteCfgText(CfgTextWriter& writer) const {}
    /// Binds rows to the other tables, once all are loaded.
    virtual void OnLoadingFinish(const TableSet& tables) {}

protected:
    /// The numbers down a column from row 1, up to the first empty cell; 0 is a value like any other.
    static std::vector<uint32_t> ReadLoopRowEndZero(const CsvReader& csv, int32_t column);
    /// The same for pairs.
    static std::vector<DataPairUint> ReadLoopRowEndZero(const CsvReader& csv, int32_t column, char separator);
    /// The same for texts.
    static std::vector<GameText> ReadLoopRowEnd(const CsvReader& csv, int32_t column);
};

}  // namespace tarnvale
