#pragma once

#include "core/screens/FrameworkScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Player;

/// The frame around the five home pages: the money bar, the player's head, two menus and the bar of page buttons. A
/// page's number is its window type, `eUIMarketType` to `eUIGodWeaponType`.
class guiNavFrame : public uiGameWnd, public NavFrameScreen {
public:
    enum NavButton : int32_t {
        // The left menu
        kTournament,
        kEvents,
        kLimitPack,
        kFirstPurchase,
        kWeekdayPack,
        kWeekendPack,
        kAdvancedFund,
        // The right menu
        kMissions,
        kChapterReward,
        kStore,
        kMail,
        kCollapse,
        kExpand,
        // The pages
        kMarket,
        kHeroList,
        kWorld,
        kInborn,
        kGodEquipment,
        kNavButtons
    };

    void OnCreate() override;
    void OnUpdate() override;
    /// Shows the page `nData1`, or with 0 the one shown last.
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    void ShowNavPage(int32_t page, int32_t nData1 = 0, bool bHandClick = false) override;
    void UpdateUIInfo() override;
    void UpdateHelpRedPoint() override;

    /// Where on the screen a kind of money is counted.
    Vec3 GetMoneyCoinPosition(_eMoneyType type) const;
    /// Points out the idle income if it changed since the last check.
    void CheckIdleRewardChange();
    void HideIdleTips();
    void RightMenuShow(bool bShow);

    void OnClickNavButton(int32_t idx);
    void OnClickMarket() { OnClickNavButton(kMarket); }
    void OnClickHeroList() { OnClickNavButton(kHeroList); }
    void OnClickMainCity() { OnClickNavButton(kWorld); }
    void OnClickAdvancedFund();
    void OnClickBuyCoinPack();
    void OnClickSetting();
    void OnClickVip();
    void OnClickVideoReward();

private:
    void ShowFirstPopUps();
    void UpdateHead(const Player& player);
    void UpdateOffers(const Player& player);
    void UpdateTournamentTime();
    void UpdateVideoButton();
    void UpdatePageLock(NavButton button, _eSystemLockType lock);
    bool HasRedBadge(NavButton button) const;

    Node* _tfL = nullptr;
    Node* _tfR = nullptr;
    Node* _tfTop = nullptr;
    Node* _tfIdleTips = nullptr;
    std::array<Node*, kNavButtons> _arrNavButtons{};
    Button* _btnVideoReward = nullptr;
    Text* _txtTournamentTime = nullptr;

    int32_t _nLastNavUIType = kNavPageWorld;
    /// Idle income a minute at the last check.
    int32_t _nIdleCoin = 0;
    int32_t _nIdleExp = 0;
    /// The server time before which the video button stays hidden.
    uint32_t _uADCoolTime = 0;
};

}  // namespace tarnvale
