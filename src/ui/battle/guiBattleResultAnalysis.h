#pragma once

#include <array>
#include <optional>
#include <string>

#include "battle/BattleEnums.h"
#include "core/screens/BattleScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Compares what the heroes of both sides dealt, healed and took in the last fight. It keeps copies of what it draws,
/// for the opponent is often gone by the time it is opened.
class guiBattleResultAnalysis : public uiGameWnd, public BattleResultAnalysisScreen {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    void ClearLogData() override { _arrLogData = {}; }
    /// Adds to the sums, so that a series of test fights can be read as one.
    void AddLastBattleData(Player* me, IRole* target, bool bWin, float fTime) override;

private:
    /// By `_eBattleLogType`.
    using Sums = std::array<uint64_t, eBattleLogMax>;
    struct Hero {
        uint32_t idData;
        uint32_t step;
        uint32_t level;
    };
    struct Head {
        std::string name;
        uint32_t face;
        uint32_t frame;
        uint32_t level;
    };
    struct Side {
        /// Monsters have none.
        std::optional<Head> head;
        std::array<std::optional<Hero>, 5> heroes;
    };

    void Record(size_t side, const IRole& role);
    Sums Maxima() const;
    void DrawSide(size_t side, const Sums& maxima);

    /// The own side, then the opponent.
    std::array<Side, 2> _sides;
    std::array<std::array<std::optional<Sums>, 5>, 2> _arrLogData;
    bool _bWin = false;
    bool _bRecorded = false;
};

}  // namespace tarnvale
