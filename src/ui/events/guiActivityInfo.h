#pragma once

#include "ui/framework/uiGameCell.h"

namespace tarnvale {

/// The levels of one fight activity.
class guiActivityInfo : public uiGameWnd {
public:
    void OnCreate() override;
    /// `nData1` is the activity.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;

    _eActivityType GetCurrentActivity() const { return static_cast<_eActivityType>(_nExtData1); }
    void OnClickBack();

private:
    RecyclingList* _lvsLevels = nullptr;
    Text* _txtActivityLeaveTime = nullptr;
    int32_t _nExtData1 = 0;
};

/// One of those levels.
class uiActivityLevel : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    /// Opens team selection against the level's opponent, or tells why not.
    static void OnClickLevel(_eActivityType type, uint32_t nLevel);
};

}  // namespace tarnvale
