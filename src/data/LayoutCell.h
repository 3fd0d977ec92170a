#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "data/BlockFunctions.h"
#include "data/BlockGrid.h"
#include "data/CsvReader.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

// The format of a level's layout. A server must read it just as the client does.
namespace tarnvale {

/// One cell: numbers joined by "&", then an optional flag character.
///
///     2            a floor            105&0&2        fixed build 5, turned twice
///     32&0         a closed chest     86&0&1&102&4   a boss on fixed build 2, turned once, with extension flag 4
struct LayoutCell {
    static constexpr char kHidden = '*';
    static constexpr char kNoRandomTransport = '#';
    /// A cell of three numbers is a turned build only up to this code.
    static constexpr int32_t kLastTurnableBuild = 204;

    static bool EndsInDigit(std::string_view text) { return !text.empty() && text.back() >= '0' && text.back() <= '9'; }

    explicit LayoutCell(std::string_view text) {
        if (!text.empty() && !EndsInDigit(text)) {
            flag = text.back();
            text.remove_suffix(1);
        }
        const std::vector<std::string> parts = Split(text, '&');
        const auto number = [&](size_t i) {
            return i < parts.size() ? ParseNumber<int32_t>(Trim(parts[i])).value_or(0) : 0;
        };
        code = number(0);
        open = number(1);
        turns = number(2);
        const bool turnedBuild = parts.size() == 3 && code >= eBFTFixBuildOpen && code <= kLastTurnableBuild;
        isFunction = parts.size() > 1 && !turnedBuild;
        onFixedBuild = parts.size() == 5;
        fixedBuild = number(3);
        extFlagBit = static_cast<uint32_t>(number(4)) % 32;
    }

    /// What is built, or in a function cell the block's function.
    int32_t code = 0;
    bool isFunction = false;
    int32_t open = 0;
    int32_t turns = 0;
    /// Only then do the next two count.
    bool onFixedBuild = false;
    int32_t fixedBuild = 0;
    uint32_t extFlagBit = 0;
    char flag = 0;
};

inline std::string LayoutPath(uint32_t idScene) {
    return Format("scene/m_scene{0}", idScene);
}

inline int32_t LayoutRows(const CsvReader& layout) {
    return std::min(layout.getRowCount(), kBlocksPerSide);
}

/// The first row decides for all.
inline int32_t LayoutColumns(const CsvReader& layout) {
    return std::min(layout.getColCount(0), kBlocksPerSide);
}

/// The first cell of a row is not a block.
inline std::string_view LayoutText(const CsvReader& layout, int32_t x, int32_t y) {
    return layout.Cell(x, y + 1);
}

}  // namespace tarnvale
