#pragma once

#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Player;

/// The shops that sell for the game's own currencies, a tab for each.
class guiShop : public uiGameWnd {
public:
    /// The badge index that asks about the guild shop alone; `kAnyBadge` asks about the others.
    static constexpr uint32_t kGuildBadge = 0x7FFFFFFF;
    /// The count left of a good that never sells out.
    static constexpr uint32_t kUnlimited = 0xFFFFFFFF;

    void OnCreate() override;
    void OnUpdate() override;
    /// `nData1` is the `_eShopType` to show. The guild shop is offered alone, and the others without it.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    void OnClickTab(uint32_t tab);
    void OnClickReflash();
    void OnClickBuyItem(Item* item, uint32_t idShopData, uint32_t uLeaveCnt);
    void OnClickBuyEmpty();
    void OnClickBack();

private:
    void UpdateCountdown();
    void UpdateRefreshButton(const Player& player);
    void UpdateGood(const Player& player, size_t slot);
    void UpdateBetterFor(const Player& player, const Node* cell, const Item& good, uint32_t race);

    uint32_t _idxMenuTab = 0;
    Node* _shelf = nullptr;
    std::vector<Button*> _tabs;
    std::vector<Node*> _goods;
};

}  // namespace tarnvale
