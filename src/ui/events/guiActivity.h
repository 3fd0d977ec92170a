#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct ActivityData;
struct _stPlayerData;

/// The five daily fight activities, each open on some days of the week.
class guiActivity : public uiGameWnd {
public:
    static constexpr uint32_t _UI_ACTIVITY_SHOW_MAX_ = 5;
    static constexpr std::array<_eActivityType, _UI_ACTIVITY_SHOW_MAX_> arrActivityType{
        eActivityTypeMijingI, eActivityTypeMijingII, eActivityTypeChonglinQiyuI, eActivityTypeChonglinQiyuII,
        eActivityTypeChonglinQiyuIII};

    void OnCreate() override;
    void OnUpdate() override { UpdateTimeUIInfo(); }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    /// `index` is a cell.
    bool IsRedPointLogic(uint32_t index) override;

    void OnClickSelectActivity(uint32_t idx);
    void OnClickBack();
    void OnClickTips();
    void OnClickActivityEnter();
    void UpdateTimeUIInfo();
    /// Seconds until the next other day on which a row is open begins; 0 when there is none.
    static uint32_t GetOffsetTime(const ActivityData& ad);

private:
    void UpdateCell(uint32_t idx, const ActivityData& base, const _stPlayerData& data);
    void UpdateSelection(const ActivityData& base, const ActivityData& current, uint32_t triesLeft);

    std::vector<Node*> _arrCell;
    Button* _btnEnter = nullptr;
    uint32_t _idxCurrentSelect = 0;
};

}  // namespace tarnvale
