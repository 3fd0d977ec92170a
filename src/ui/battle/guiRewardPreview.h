#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

/// A row of the reward preview.
class uiRewardPrevieCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClickGetReward(uint32_t row);
};

/// The rewards of a ranked or staged activity, a row for each condition.
class guiRewardPreview : public uiGameWnd {
public:
    enum Kind : int32_t {
        kNothing = 0,
        kTowerFloors = 1,
        kGuildBoss = 3,
        kExpeditionChests = 4,
        kPersonTournament = 5,
        kGuildTournament = 6,
        kGuildMine = 7,
        kFirstContest = 8,  ///< One for each `_eXGameRankType`.
        kArenaDaily = 100,
        kArenaSeason = 101,
        kArenaSteps = 102,
        kPeakDaily = 200,
        kPeakSeason = 201,
    };
    struct Row {
        std::string condition;
        uint32_t idDroptable = 0;
    };
    struct Listing {
        uint32_t idTitle = 0;
        std::vector<Row> rows;
    };

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t kind, int32_t extra, int32_t nData3) override;
    void UpdateUIInfo() override;

    std::string GetRewardTitleFormat() const;
    std::string GetRewardCondData(uint32_t row) const;
    uint32_t GetDroptableId(uint32_t row) const;
    bool IsCanGetType() const { return _uExtData1 == kArenaSteps; }
    bool isGot(uint32_t row) const;
    bool IsCanGet(uint32_t row) const;
    void OnClickGetReward(uint32_t row);

private:
    /// The highest arena step is listed first.
    uint32_t StepOf(uint32_t row) const { return static_cast<uint32_t>(_listing.rows.size()) - 1 - row; }

    uint32_t _uExtData1 = 0;
    uint32_t _uExtData2 = 0;
    Listing _listing;
    RecyclingList* _list = nullptr;
};

}  // namespace tarnvale
