/*
 * Turns tables written in a test into the files that the game's loader expects. TableText collects
 * cells and prints them as comma-separated text, SourceOf serves that text enciphered by asset
 * name, and LoadTables runs the loading steps against it. The position of an entry in kFilesByStep
 * is its step number, so the order there matters.
 */
#include "support/Tables.h"

#include <stdexcept>

#include "core/base/Settings.h"
#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"

namespace tarnvale {

namespace {

/// The files that each loading step reads.
const std::vector<std::vector<std::string>> kFilesByStep = {
    {"m_config_open", "m_config"},
    {"m_item"},
    {"m_droptable"},
    {"m_role", "m_roleplus"},
    {"m_levelconfig"},
    {"m_maplevelconfig", "m_maplevelconfig_plus"},
    {"m_mission"},
    {"m_achievement"},
    {"m_vip"},
    {"m_market", "m_market_plus"},
    {"m_shop"},
    {"m_strengthen"},
    {"m_idle"},
    {"m_activity"},
    {"m_guild", "m_guildboss"},
    {"m_status"},
    {"m_skill"},
    {"m_heromission"},
    {"m_robot"},
    {"m_rankreward"},
    {"m_godequipment"},
    {"m_inborn"},
    {"m_holidaycard"},
    {"m_xgameplay"},
    {"m_mission_activity"},
    {"m_pet"},
    {"m_attr"},
    {"badname"},
    {"m_gametext_plus", "m_gametext"},
    {"namelib"},
};

}  // namespace

// Column 0 gets the row's number, counted from 1, unless the given cells overwrite it.
TableText& TableText::Row(const std::vector<Cell>& cells) {
    _rows.emplace_back(_zeroColumns, "0");
    Set(_rows.size(), {0, _rows.size()});
    for (const Cell& cell : cells) Set(_rows.size(), cell);
    return *this;
}

TableText& TableText::Column(size_t column, const std::vector<std::string>& cells) {
    for (size_t index = 0; index < cells.size(); ++index) Set(index + 1, {column, cells[index]});
    return *this;
}

// Rows count from 1, so 0 is not allowed. Cells added to reach the column are empty, not "0" as in
// Row: setting column 2 of a new row leaves columns 0 and 1 empty.
TableText& TableText::Set(size_t row, const Cell& cell) {
    if (_rows.size() < row) _rows.resize(row);
    std::vector<std::string>& cells = _rows[row - 1];
    if (cells.size() <= cell.column) cells.resize(cell.column + 1);
    cells[cell.column] = cell.text;
    return *this;
}

// Cells are not quoted, so a list inside one needs another separator, as in "1;20".
std::string TableText::ToString() const {
    std::string text = "header\r\n";
    for (const auto& cells : _rows) text += Join(cells, ",") + "\r\n";
    return text;
}

TableSource SourceOf(TableTexts tables) {
    return TableSource([tables = std::move(tables)](std::string_view path) -> std::optional<std::string> {
        const auto table = tables.find(PackageAssetName(path));
        if (table == tables.end()) return std::nullopt;
        std::string bytes = table->second.ToString();
        CipherTable(bytes);
        return bytes;
    });
}

void LoadTables(const TableTexts& tables) {
    DataManager::ReleaseInstance();
    for (uint32_t step = 0; step < kFilesByStep.size(); ++step) {
        const std::vector<std::string>& files = kFilesByStep[step];
        // A step runs only if its first file is given; a second file alone does not start it.
        if (!tables.contains(files.front())) continue;
        TableTexts withCompanion = tables;
        // Supplies a table with no rows for a second file that was not given. In a step with one
        // file this changes nothing.
        withCompanion.try_emplace(files.back());
        Tables()->LoadStep(step, SourceOf(std::move(withCompanion)));
    }
    // The last step runs whichever tables were given, with a source that finds no file.
    Tables()->LoadStep(TableSet::kLoadingSteps - 1, SourceOf({}));
}

void LoadSampleTables() {
    // Another fixture may have left the assets open on a folder of its own.
    if (Assets::Folder() != DefaultAssetFolder()) Assets::Open(DefaultAssetFolder());
    if (Tables()->IsLoadingFinish()) return;
    if (!Tables()->LoadNow()) throw std::runtime_error("the sample tables did not load; build the target `content`");
}

}  // namespace tarnvale
