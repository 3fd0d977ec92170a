#pragma once

#include <deque>

#include "core/screens/ShopScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct MarketItemData;

/// The packs that the server puts on offer for a while when the player reaches something.
class guiLimitPack : public uiGameWnd, public LimitPackScreen {
public:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// Shows that one pack or, for 0, pages through all.
    void Show(int32_t idMarket, int32_t nData2, int32_t nData3) override;
    /// The next queued pack opens at once.
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    bool IsRedPointLogic(uint32_t) override { return _bFirstTimeRP; }

    static bool IsHasLimitPack();
    void AddNewActivePack(uint32_t idMarket) override;
    void DeleteNewActivePack(uint32_t idMarket) override;
    void CheckShowNewActivePack();

    void OnClickPre();
    void OnClickNext();
    void OnClickBuy();
    void OnClickGetNewPackReward();
    /// -1 or +1.
    void OnClickSelectRace(int32_t idxC);

private:
    static constexpr uint32_t kMostTabs = 5;

    void AutoSelectPack();
    void TurnTo(uint32_t idx);
    void DrawPaging(size_t packs);
    void DrawPack(const MarketItemData& row);
    void DrawRaces(const MarketItemData& row);
    void UpdateLeaveTime();

    uint32_t _idCurrentMarketPack = 0;
    uint32_t _idxCurrentTab = 0;
    bool _bFirstTimeRP = true;
    /// Newly activated packs that have not been shown yet, oldest first.
    std::deque<uint32_t> _listNewActivePack;

    Node* _skin = nullptr;
    Node* _newReward = nullptr;
    Node* _raceSelect = nullptr;
    Node* _paging = nullptr;
    std::vector<Button*> _slots;
};

}  // namespace tarnvale
