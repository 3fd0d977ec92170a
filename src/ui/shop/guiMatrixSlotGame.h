#pragma once

#include <deque>
#include <map>

#include "core/screens/ShopScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Player;

/// The gem game: a fund, five packs, and a board on which every spin wins one cell.
class guiMatrixSlotGame : public uiGameWnd, public MatrixSlotGameScreen {
public:
    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void UpdateUIInfo() override;
    /// An index is a game kind, or 10000, 20000 or 30000 for one tab of this window's kind.
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;
    /// Runs the light over the board, whose won cells do not yet include this one.
    void OnSlotSpinResult(uint32_t uGameType, uint32_t idxSlot,
                          const std::vector<std::shared_ptr<Item>>& listItem) override;

    eMarketItemFundType GetCurrentMarketFundType() const { return _eCurrentFundType; }
    void OnClickMenuTab(int32_t tab);
    void OnClickFundBuy();
    void OnClickFundOnekeyGetReward();
    void OnClickPackBuy(uint32_t cell);
    void OnClickGo();
    void OnClickReset();

private:
    static constexpr uint32_t _UI_MENU_TAB_MAX_ = 3;
    static constexpr uint32_t _UI_PACK_MAX_CELL_ = 5;
    static constexpr uint32_t _UI_SLOT_MAX_CELL_ = 26;

    struct CachedBadge {
        uint32_t stamp;
        bool on;
    };

    void UpdateFundUIInfo();
    void UpdatePackUIInfo();
    void UpdateMatrixSlotUIInfo(const Player& player);
    void DelaySlotLight();
    bool ComputeBadge(uint32_t index) const;

    _eMatrixSlotGameType _eMSGType = eMSGGemType;
    eMarketItemFundType _eCurrentFundType = eMarketItemFundTypeGem;
    int32_t _idxMenuTab = 0;
    std::vector<std::shared_ptr<Item>> _listSpinResult;
    std::deque<uint32_t> _listBingoFlash;
    bool _bSlotLighting = false;
    std::map<uint32_t, CachedBadge> _dicRPCache;

    std::vector<Button*> _tabs;
    std::vector<Node*> _cells;
    Node* _fund = nullptr;
    Node* _packs = nullptr;
    Node* _board = nullptr;
};

}  // namespace tarnvale
