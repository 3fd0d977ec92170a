#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

struct MissionActivityData;

/// One step of the mission activity that the activity centre shows.
class uiMissionActivityCell : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;

private:
    void OnClickGetReward(const MissionActivityData& step);
    void OnClickGo();
};

}  // namespace tarnvale
