#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/GameText.h"
#include "data/RowIndex.h"

namespace tarnvale {

class TableSource;

/// The game texts, the bad words and the name library.
class TextLibrary {
public:
    std::string GetGameText(uint32_t id, std::string_view fallback = {}) const;
    /// The text whose source form is `source`, in a language slot (0: the one shown); empty when there is none.
    std::string GetGameTextByORG(const std::string& source, uint32_t language = 0) const;
    /// The source form of a text.
    std::optional<std::string> GetCodeGameText(uint32_t id) const;
    /// One of the loading tips.
    std::string GetRandomTips() const;

    /// Whether the text contains a bad word.
    bool CheckBadName(std::string_view text) const;
    std::string GetNameLibNameByIdx(size_t index) const;
    /// A name free of bad words; empty when none can be found.
    std::string GetRandomName() const;
    /// The name a robot always goes by.
    std::string GetRobotFixName(uint32_t idRobot) const;

    std::vector<std::string> _arrBadName;
    std::vector<std::string> _arrNameData;
    /// In look-up order: the first match wins.
    std::vector<GameText> _arrGameText;

protected:
    bool LoadGameText(const TableSource& source);
    bool LoadBadNameData(const TableSource& source);
    bool LoadNameData(const TableSource& source);

private:
    void AddGameText(const GameText& text);

    RowIndex _textById;
    std::unordered_map<std::string, size_t> _textBySource;
};

}  // namespace tarnvale
