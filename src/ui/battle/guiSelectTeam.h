#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/screens/BattleScreens.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class Molin;
class RecyclingList;
class Sprite;
class uiRaceMenu;
struct ActivityData;

/// Every fight passes through this window: it sets the battle up, lets the player edit the five positions, and sends
/// the challenge. `Show` takes the activity, its level or target, and an extra value.
///
/// Each section below is defined in the source file that it names.
class guiSelectTeam : public uiGameWnd, public SelectTeamScreen {
public:
    static constexpr uint32_t _UI_HELP_HERO_AMOUNT_ = 4;
    static constexpr uint32_t _HELP_HERO_CAMPAIGN_LEVEL_LIMIT_ = 65;

    // guiSelectTeam.cpp: opening, the requests and the way back

    void OnCreate() override;
    void OnDisable() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    _eActivityType GetCurrentActivity() const { return _currentActivity; }
    std::shared_ptr<_stRoleInfo> GetTargetInfo();
    void StartCountDown();
    void FightCountDown();
    void OnClickFight() override;
    void OnChallengeCallback() override;
    void OnClickSweep();
    void OnSweepCallback() override;
    void OnClickBack(bool bHandClick) override;
    void OnCopymapEnter() override;

    // guiSelectTeamEditing.cpp

    /// Puts a hero in the first free position, or takes it out of the team.
    void SelectMolin(uint32_t idMolin);
    void OnClickMyTeamer(uint32_t idM);
    /// Moves a member of the team, swapping with whoever stands there; false when nothing changed.
    bool SwitchPosition(uint32_t idMolin, uint32_t idxPosition);
    void OnClickReset();
    void OnClickReverseTeamer(uint32_t idxSlot);
    /// Writes the edited team to the player's record, and sends it if it changed or `bForce` is set.
    void CheckTeamChange(bool bForce);
    int32_t GetBattlePositionIndex(IMolin* m, bool bTarget) override;
    bool isInTeam(uint32_t id) const;
    bool isCanSelect(const IMolin* m) const;
    bool isDead(const IMolin* m) const;
    bool isSlotUnlock(uint32_t idxSlot) const;
    uint32_t GetCurrentTeamerAmount() const;
    uint32_t GetCurrentTeamMax() const { return std::tuple_size_v<Lineup>; }
    /// An entry of the hero list; null outside it.
    Molin* GetMolinFilter(int32_t idx) const;
    std::vector<uint32_t> GetMyBattleTeamList() const;

    // guiSelectTeamDisplay.cpp: the redraw and the banners

    void UpdateUIInfo() override;
    void OnSelectRaceMenu(_eRaceType) override { UpdateUIInfo(); }
    void OnClickSelfInfo();
    void OnClickTargetInfo();
    void OnClickRule();
    void OnClickCloseRuleTip();
    void OnClickGodWeapon();
    void OnClickRemains();
    void ShowPVPVSTip();
    void HidePVPVSTip();
    void ShowNewLevelTip();
    void HideNewLevelTip();
    void ShowNewTowerLevelTip(_eActivityType activity);
    void HideNewTowerTip();

    // guiSelectTeamCampaign.cpp: the campaign's strip, shortcuts and badges

    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;
    void OnCampaignChallengeLose() override;
    void OnClickCampaignLevel();
    void OnClickChapterReward();
    void OnClickAbyssLand();
    void OnClickFree100();
    /// 0 is the first purchase, 1 the recommended pack, 2 the recommended fund.
    void OnClickIAPRecommend(int32_t idx);
    void OnClickCampaignSupply();
    void OnClickSpeeBow();
    void OnClickCampaignTip();

    // guiSelectTeamHelpHero.cpp: the heroes that the early campaign lends

    bool IsCampaignHasHelper() const;
    /// `bHelpGuild` is set when the tutorial opens the panel.
    void OnClickShowHelpHero(bool bHelpGuild);
    void OnClickHelpSelectHero(uint32_t idx);
    void OnClickHelpSelect();
    void OnClickHelpHeroClose();
    void HelpClickHelper();
    void HelpSelectHelper() { OnClickHelpSelect(); }

private:
    /// Hero ids by position; 0 is empty.
    using Lineup = std::array<uint32_t, 5>;
    static constexpr uint32_t kNoHelpHero = 2147483647;

    const ActivityData* ActivityRow() const;
    void CleanSavedTeam(Player& player);
    void LoadTeams(const Player& player);
    void CarryOverEnemyHp(const Player& player);
    void ShowTitles(const Player& player);
    bool ShowRobotRule(Player& player);
    bool TakeRequestTurn();
    void ShowActivityWindow(bool bHandClick);

    void PlaceHero(IMolin* hero, uint32_t idxPosition);
    void LiftHero(uint32_t idxPosition);
    void AfterEdit();
    bool HasKind(const Lineup& lineup, const IMolin& hero) const;
    void SendTeam(Player& player, _eTeamType row, const Lineup& ids) const;
    static void SayJoinLine(const IMolin* hero);

    void BindDisplay();
    void UpdateHeroList(const Player& player);
    void UpdateReserve(const Player& player);
    uint32_t UpdateOwnPower(Player& player);
    void ShowBondGain(uint32_t gain);
    void UpdateGodWeapon(const Player& player);
    void UpdateOpponent(const Player& player, uint32_t ownPower);
    void UpdateDuelTitle(const Player& player);
    void UpdateLevelTitle();

    void BindCampaign();
    void UpdateCampaignTitle(const Player& player);
    void UpdateShortcuts(const Player& player);
    void UpdateLevelStrip(uint32_t passed);
    void UpdateChapterReward(const Player& player);
    /// Refuses with a tip while the tutorial still leads the player.
    static bool CheckPastOpening();

    void BindHelpHeroes();

    int32_t _nExtData1 = 0;
    int32_t _nExtData2 = 0;
    int32_t _nExtData3 = 0;
    _eActivityType _currentActivity = eActivityTypeCampaign;
    std::shared_ptr<_stRoleInfo> _targetInfo;
    std::shared_ptr<_stRoleInfo> _lastMonsterBlockData;
    Lineup _arrOldTeamerId{};
    Lineup _arrTeamerEditId{};
    Lineup _arrOldTargetTeamerId{};
    Lineup _arrTargetTeamerEditId{};
    Lineup _arrOldReverseId{};
    Lineup _arrReverseEditId{};
    /// The ids in the hero list.
    std::vector<uint32_t> _listMolinLibSort;
    float _fShowTime = 0;
    int32_t _nCountDownTime = 0;
    uint32_t _uLastRequestTime = 0;
    uint32_t _idxHelpHeroSelect = kNoHelpHero;
    uint32_t _idxCampaignTitleBG = 0;
    bool _bRPFirstIAP = false;
    bool _bCalaculateAttr = false;

    Node* _tfInfo = nullptr;
    Node* _tfCampaign = nullptr;
    Text* _txtFight = nullptr;
    RecyclingList* _list = nullptr;
    uiRaceMenu* _raceMenu = nullptr;
    std::vector<const Sprite*> _arrCampaignSprite;
};

}  // namespace tarnvale
