#pragma once

#include "core/screens/MapScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Molin;
class Player;
class RecyclingList;
struct ShopData;

/// The dialog through which the player answers a block, chooses a level's rune, or shops. It shows one of its panels.
class guiMapBlockEvent : public uiGameWnd, public MapBlockEventScreen {
public:
    static constexpr size_t _UI_TRADER_SHOP_MAX_ = 6;
    static constexpr size_t _UI_ADVENTURE_SHOP_MAX_ = 12;

    // guiMapBlockEvent.cpp: the frame, the exit, the rune choice, the shrine, the king's mine and the letter

    void OnCreate() override;
    bool IsPopAnimationEffect() override { return true; }
    /// Takes the kind, an `_eBFuncType` or a `kBlockEvent...`, and the block's x and y.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;
    /// A tap beside the panel.
    void OnClickClose2();
    void ClearFuncBlock();

    void UpdateNextLevelUIInfo();
    /// 0 goes on, 2 ends the run.
    void OnClickNextLevel(int32_t uFlag);
    void UpdateSelectRuneUIInfo();
    void OnClickSelectRune(uint32_t idx);
    void OnClickSelectRuneConfirm(uint32_t idx);
    void UpdateShrineUIInfo();
    /// 0 heals; from 1 on, the options revive one of the dead.
    void OnClickShrineOption(uint32_t idx);
    void OnClickKingMineSearch();
    void OnClickKingMineLeave() { OnClickClose(); }
    void OnClickCloseLetter();

    // guiMapBlockEventShops.cpp: the trader, the adventure shop with its choice of a hero to revive, and the camp

    void UpdateTraderUIInfo();
    void OnClickTraderSlots(size_t idx);
    void OnClickTraderBuy();

    void UpdateAdventureShopUIInfo();
    void OnClickAdventureBuyItem(Item* item, uint32_t idShopData, uint32_t uLeaveCnt);
    /// Buys from the adventure shop, unless the item would have no effect.
    void onAdventureWantBuy(const Item* item, uint32_t idShopData);
    void OnAdventureShopItemUseEffect(const ItemData* data) override;

    void ShowASROption(uint32_t idShopData);
    void UpdateASROUIInfo();
    void OnClickASROption(uint32_t idHero);
    void OnClickASRORelive();
    void OnClickASROClose();

    void ShowCampUIForItemExchangeHero(uint32_t idShopData);
    void UpdateCampUIInfo();
    void OnClickCampTeamHero(uint32_t idHero);
    void OnClickHeroSlot(uint32_t idHero);
    Molin* GetMolinFilter(int32_t idx) const;
    uint32_t GetCampSelectHeroId() const { return _idCampCurrentSelectNewHero; }
    void OnClickCampExchange();
    void OnClickCloseCamp();
    /// The protocol has no way to name the two heroes, so an exchange changes nothing.
    void OnCampExchange(bool) {}

private:
    static constexpr uint32_t kRuneChoices = 3;

    /// A panel whose close button runs `close`.
    Node* BindPanel(std::string_view name, std::function<void()> close);
    void BindShops();
    Node* PanelOfKind() const;
    /// Sends a dungeon action about this dialog's block.
    void Report(uint32_t action, uint32_t uData1 = 0, uint32_t uData2 = 0) const;
    /// Reports the block as used, marks it so and closes.
    void FinishBlock(uint32_t uData1 = 0, uint32_t uData2 = 0);
    void DrawOffer(Button* slot, Item* item);
    void ShowTraderSelection(const ShopData& good, Item* item);
    void ListCampCandidates(const Player& player);

    Node* _tfNextLevel = nullptr;
    Node* _tfSelectRune = nullptr;
    Node* _tfTrader = nullptr;
    Node* _tfAdventureShop = nullptr;
    Node* _tfReliveOption = nullptr;
    Node* _tfCamp = nullptr;
    Node* _tfShrine = nullptr;
    Node* _tfKingMine = nullptr;
    Node* _tfLetter = nullptr;
    std::vector<Node*> _arrRuneCards;
    std::vector<Text*> _arrShrineOptions;
    std::vector<Button*> _arrTraderSlots;
    std::vector<Button*> _arrAdventureShopSlots;
    std::vector<Button*> _arrReliveSlots;
    std::vector<Node*> _arrCampCells;
    RecyclingList* _lvsCampHero = nullptr;
    Button* _btnCampExchange = nullptr;

    int32_t _currentBlockFuncType = 0;
    int32_t _xBlock = 0;
    int32_t _yBlock = 0;
    uint32_t _uShowTime = 0;
    /// `kRuneChoices` for none.
    uint32_t _idxSelectRune = kRuneChoices;
    /// The searches made at this block.
    uint32_t _idxKingMineTimes = 0;
    std::vector<uint32_t> _listShrineDead;

    size_t _idxTraderSelect = 0;
    uint32_t _idTraderSelectShop = 0;
    uint32_t _nTraderSelectLeaveAmount = 0;
    uint32_t _nTraderSelectCost = 0;
    uint32_t _idARSOShopData = 0;
    /// The hero to revive; it stays chosen from the purchase until the reply.
    uint32_t _idARSOSelect = 0;
    uint32_t _idCampCurrentSelectHero = 0;
    uint32_t _idCampCurrentSelectNewHero = 0;
    /// Hero ids.
    std::vector<uint32_t> _listCampHeroFilter;
    /// The shop row whose purchase opened the camp; 0 for a block's camp.
    uint32_t _idCampForItemShopData = 0;
};

}  // namespace tarnvale
