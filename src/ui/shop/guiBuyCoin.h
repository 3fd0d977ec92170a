#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

/// Six offers of coins, none of which is on sale.
class guiBuyCoin : public uiGameWnd {
public:
    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    void OnClickBuyCoinItem(size_t) {}

private:
    static constexpr size_t _UI_COIN_ITEM_MAX_ = 6;
};

}  // namespace tarnvale
