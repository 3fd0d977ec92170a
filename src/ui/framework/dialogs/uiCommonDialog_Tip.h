#pragma once

#include "ui/framework/dialogs/uiCommonDialog.h"

namespace tarnvale {

class Player;

/// The notice or confirmation of every kind that has no dialog of its own, the pause panel of a fight, and the
/// description of a remains item. What each kind says is in uiCommonDialog_Tip.cpp, what OK does in
/// uiCommonDialog_TipActions.cpp.
class uiCommonDialog_Tip : public uiCommonDialog {
public:
    void OnCreate() override;
    void ShowCommonInfo(_eCommonDialogType eType, int32_t nData1, int32_t nData2, const std::string& szTip) override;
    void ShowRemainsTips(int32_t idItemData);
    _eCommonDialogType GetCommonDialogType() const { return _eCDType; }

    void OnClickClose() override;
    void OnClickCommonTipsOk();
    void OnClickCommonTipsCancel() { OnClickClose(); }
    void OnClickExitBattle(uint32_t uRestartFlag);

private:
    struct Wording;

    /// The price of `_nExtData2` pieces of the item `_nExtData1`; nothing when there is no such item.
    std::optional<int32_t> ResourceCost() const;

    Wording WordingOfKind();
    Wording WordingOfOffer(const Player& player);
    Wording WordingOfShopRefresh(const Player& player);
    /// For data words that name nothing: the dialog says nothing and OK only closes it.
    Wording Disarm(Wording wording);
    void FitDescription();

    void ConfirmBeforeEntry();
    void ConfirmPurchase(const Player& player);
    /// False keeps the dialog open.
    bool Confirm(const Player& player);
    void BuyResources();
    void ResetHero(const Player& player);
    /// Whether the diamonds suffice. If not it says so or, given the window that sells, shows where to get more.
    static bool CanPay(int64_t cost, eUIGameWndType seller = eWndMax);

    Node* _tfTip = nullptr;
    Node* _tfExitBattle = nullptr;
    Node* _tfRemainTips = nullptr;
    Text* _txtCTTitle = nullptr;
    Text* _txtCTDesc = nullptr;
    Button* _btnClose = nullptr;
    Button* _btnCTOk = nullptr;
    Button* _btnCTCancel = nullptr;
    int32_t _nInitializePosHeight = 0;
};

}  // namespace tarnvale
