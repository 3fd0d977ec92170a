/*
 * Loads and serves the game texts, the bad words and the name library. Game texts come from two
 * tables merged into one list, which is indexed both by id and by source text. Random names are
 * put together from two entries of the name library and checked against the bad words, so both
 * must be loaded before names are drawn.
 */
#include "data/TextLibrary.h"

#include <algorithm>

#include "core/base/GobalFun.h"
#include "data/ColumnReader.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/host/Calendar.h"

namespace tarnvale {

namespace {

/// Ids below this are loading tips.
constexpr uint32_t kTipIdEnd = 100;
constexpr size_t kNameLibrarySize = 5000;
/// The entries before this one are first halves of random names, those after it second halves.
constexpr int32_t kNameHalvesDivide = 1000;
// Robot names join entry i to entry i + 2000, so they draw on entries 0 to 3999.
constexpr uint32_t kRobotNames = 2000;
constexpr int kNameDrawLimit = 100;

std::vector<GameText> ReadTexts(const CsvReader& csv) {
    std::vector<GameText> texts;
    for (const TableRow& row : csv.RowsWithId()) texts.emplace_back(row.Cell(2), row.UInt(0));
    return texts;
}

}  // namespace

bool TextLibrary::LoadGameText(const TableSource& source) {
    const CsvReader codeTexts = source.Open("cfg/m_gametext_plus");
    if (!codeTexts.isValid()) return false;
    // The old texts go only once the first table is open, so a failure there changes nothing. If
    // the second table is missing, the texts of the first stay in place.
    _arrGameText.clear();
    _textById = {};
    _textBySource.clear();
    for (const GameText& text : ReadTexts(codeTexts)) AddGameText(text);

    const CsvReader tableTexts = source.Open("cfg/m_gametext");
    if (!tableTexts.isValid()) return false;
    for (const GameText& text : ReadTexts(tableTexts)) {
        // Apart from id 1, ids below eGTDMax are taken from the first table alone.
        if (text.idText == 1 || text.idText >= eGTDMax) AddGameText(text);
    }
    return true;
}

void TextLibrary::AddGameText(const GameText& text) {
    // The size is read before Append grows the list, so it is the position the new text will get.
    // try_emplace keeps the first of several texts with the same source.
    _textBySource.try_emplace(text.GetOrgText(), _arrGameText.size());
    _textById.Append(_arrGameText, text.idText, text);
}

std::string TextLibrary::GetGameText(uint32_t id, std::string_view fallback) const {
    const GameText* text = _textById.Find(_arrGameText, id);
    return text ? text->GetText() : std::string(fallback);
}

std::string TextLibrary::GetGameTextByORG(const std::string& source, uint32_t language) const {
    const auto found = _textBySource.find(source);
    if (found == _textBySource.end() || language >= GameText::kSlots) return {};
    // Language 0 is redirected to the display slot, so the source form cannot be asked for by
    // number here; GetCodeGameText gives it.
    return _arrGameText[found->second].arrText[language == 0 ? GameText::kDisplaySlot : language];
}

std::optional<std::string> TextLibrary::GetCodeGameText(uint32_t id) const {
    const GameText* text = _textById.Find(_arrGameText, id);
    return text ? std::optional(text->GetOrgText()) : std::nullopt;
}

std::string TextLibrary::GetRandomTips() const {
    // The tips follow the table's first row.
    size_t end = 1;
    while (end < _arrGameText.size() && _arrGameText[end].idText < kTipIdEnd) ++end;
    // The scan stops at the first id of 100 or more, so tips must stand together right after the
    // first row. An empty list also ends here.
    if (end == 1) return {};
    Random random(Calendar::LocalNow().millisecond);
    return GetGameText(_arrGameText[random.Range(1, static_cast<int32_t>(end))].idText);
}

bool TextLibrary::LoadBadNameData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/badname");
    _arrBadName.clear();
    for (int32_t row = 1; row < csv.getRowCount(); ++row) {
        // Every text contains the empty word, so it would refuse them all.
        if (!csv.Row(row).IsEmpty(0)) _arrBadName.push_back(csv.getData(row, 0));
    }
    return csv.isValid();
}

bool TextLibrary::CheckBadName(std::string_view text) const {
    return std::ranges::any_of(_arrBadName, [text](const std::string& word) { return Contains(text, word); });
}

bool TextLibrary::LoadNameData(const TableSource& source) {
    const CsvReader csv = source.Open("cfg/namelib");
    // A missing table leaves the earlier names in use.
    if (csv.isValid()) _arrNameData = ReadColumn(csv, 1, kNameLibrarySize, &TableRow::String);
    return csv.isValid();
}

std::string TextLibrary::GetNameLibNameByIdx(size_t index) const {
    return index < _arrNameData.size() ? _arrNameData[index] : std::string();
}

std::string TextLibrary::GetRandomName() const {
    if (_arrNameData.empty()) return {};
    const int32_t last = static_cast<int32_t>(_arrNameData.size()) - 1;
    // The limit ends the search when the bad words refuse nearly every combination.
    for (int draw = 0; draw < kNameDrawLimit; ++draw) {
        const int32_t first = GobalFun::GetRandom(0, std::min(last, kNameHalvesDivide));
        // With 5000 entries the halves are asked for from 0 to 1000 and from 1001 to 4999. With
        // 600 there is no second part, and the last entry, 599, serves as every second half.
        const int32_t second = last > kNameHalvesDivide ? GobalFun::GetRandom(kNameHalvesDivide + 1, last) : last;
        std::string name = _arrNameData[first] + _arrNameData[second];
        // The joined name is checked because a bad word can arise across the seam of two harmless
        // halves.
        if (!CheckBadName(name)) return name;
    }
    return {};
}

std::string TextLibrary::GetRobotFixName(uint32_t idRobot) const {
    // Robot 4321 gives 321 and so joins entries 321 and 2321. Robots whose ids differ by a
    // multiple of 2000 share a name, and an entry beyond the library adds nothing.
    const uint32_t index = idRobot % kRobotNames;
    return GetNameLibNameByIdx(index) + GetNameLibNameByIdx(index + kRobotNames);
}

}  // namespace tarnvale
