#pragma once

#include "core/screens/EventScreens.h"
#include "ui/framework/uiGameCell.h"

namespace tarnvale {

class Player;
struct VipData;

/// Sums up the idle income that has just been collected.
class guiIdleReward : public uiGameWnd, public IdleRewardScreen {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void ShowInfo(const MSG_INFO_ACTION& reply) override;
    void UpdateUIInfo() override;

    void DelayShowCollectEffect();
    Item* GetFilterItem(int32_t idx) const;
    void OnClickVipInfo();
    void OnClickGuildAddon();
    void OnClickGet();

private:
    void UpdateTime(const VipData& vip);
    void UpdateBonuses(const VipData& vip);
    void UpdateIncome(uint32_t level, const VipData& vip);
    void UpdateItems();

    Node* _tfInfo = nullptr;
    std::shared_ptr<const MSG_INFO_ACTION> _msg;
    std::vector<std::shared_ptr<Item>> _listItem;
};

/// An entry of the idle income, or of what dismissing heroes gives back.
class uiIdleRewardCellCallback : public uiGameCell {
public:
    void ScrollCellIndex(int idx) override;
    virtual Item* GetItem(int idx);
    virtual void OnClickEvent(Item* item);
};

}  // namespace tarnvale
