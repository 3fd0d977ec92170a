#pragma once

#include "core/screens/ShopScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

struct MolinData;

/// Reveals summoned heroes: one as a model; several as cards turned up one by one, and then the best as models.
class guiSpinResult : public uiGameWnd, public SpinResultScreen {
public:
    using Heroes = std::vector<std::shared_ptr<_stMolinInfo>>;

    void OnCreate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void UpdateUIInfo() override;

    void ShowResult(const Heroes& listM, uint32_t eSpinType, uint32_t idWishHero) override;
    /// Keeps a reward back until the reveal is over.
    void SetShowItemResult(const std::vector<std::shared_ptr<Item>>& listItem, const std::string& szTip) override;
    /// Poses the hero beside the player's card and shares a picture of it.
    void ShowShare(const _stMolinInfo& hero, int32_t eLikeType = 0);

    void OnClickSpinAgain();
    void OnClickHero(uint32_t idHero);
    void OnClickLuckTip();
    void OnClickRace(uint32_t race);
    void OnClickProfession(uint32_t profession);
    void OnClickSwitchHeroShow();
    void OnClickShare();
    void OnClickShareType(int32_t index);
    void OnClickCloseSharePaper();

private:
    static constexpr uint32_t _UI_SPIN_CARD_MAX_ = 10;
    static constexpr uint32_t kHighGradeStep = 4;

    // guiSpinResultReveal.cpp
    void CancelReveal();
    void DealCard(Node* card, const _stMolinInfo& hero, const MolinData& row);
    void DelayShowMoreSpins();
    void ShowMoreSpinsOneByOne();
    void OnAllCardsUp();
    void DelayShowMoreSpinModel();
    void OnAllModelsShown();
    void DelayShowOneSpinModel();
    void DelayMoreSpinFireShow();
    void DelayHideFireCard();
    void DelayShowFireReusult();
    /// Also drops a burning that has yet to begin.
    void PutOutFires();
    bool IsShowingModels() const;
    bool IsTurningCards() const;
    void HideCards();

    void ShowOneSpinModel(const _stMolinInfo& hero, bool withExtras);
    void PlaceModel(const MolinData& row);
    void DescribeHero(const MolinData& row, uint32_t step);
    void Greet();
    void DestroyModel();
    void ShowShareButton(bool show);
    /// False when no reward was waiting.
    bool ShowWaitingReward();
    void ShareNow();
    void ShareFinish();

    Heroes _listMolin;
    std::vector<Node*> _listCardUI;
    uint32_t _uLuckValue = 0;
    uint32_t _eSpinType = 0;
    uint32_t _idLastWishHero = 0;
    uint32_t _idxMoreSpinsShow = 0;
    size_t _idxMoreSpinModel = 0;
    Heroes _listMoreSpinModel;
    std::optional<std::vector<std::shared_ptr<Item>>> _listItemResult;
    std::string _listItemResultTip;
    bool _bShowHeroModel = true;
    bool _bPreferenceRead = false;
    Handle<Node> _objModelView;

    std::vector<Node*> _cards;
    Node* _luck = nullptr;
    Node* _back = nullptr;
    Node* _share = nullptr;
    Node* _again = nullptr;
    Node* _top = nullptr;
    Node* _heroInfo = nullptr;
    Node* _newMark = nullptr;
    Node* _wishMark = nullptr;
    Node* _paper = nullptr;
    Node* _flash = nullptr;
};

}  // namespace tarnvale
