#pragma once

#include "core/screens/MapScreens.h"
#include "engine/animation/Tween.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class GameMap;
class Image;
class Molin;
class Player;
class uiControlMapView;

enum _eNolveRBButtonType : int32_t { eMRBBackpack = 0, eMRBExit = 1, eMRBShop = 2, eMRBMainMission = 3, eMRBMax = 4 };

/// The screen that lies over a dungeon level: the explorers, what they have found, the mini map, and the ways to the
/// run's other windows.
class guiNolve : public uiGameWnd, public NolveScreen {
public:
    // guiNolve.cpp: the display and its buttons

    void OnCreate() override;
    void OnUpdate() override;
    void Show(int32_t nData1, int32_t nData2, int32_t nData3) override;
    void Hide(int32_t nData1) override;
    /// These two only ask for a redraw.
    void UpdateUIInfo() override;
    void UpdateMiniMapView() override;
    void UpdateUIInfoSelf();
    bool IsRedPointLogic(uint32_t index) override;
    void UpdateHelpRedPoint() override;

    void OnClickTeamer(size_t idx);
    void OnLongClickTeamer(size_t idx);
    void OnClickShowMoreRemains();
    void OnClickSpin100();
    void OnClickWeekOnline();
    void OnClickFullMap();
    void OnClickSetting();
    void OnClickShowChat();
    void OnClickRBButton(int32_t idx);
    void OnClickMainLineMission();

    // guiNolveActions.cpp: the run's small actions and effects

    /// Offers the choice between walking by tap and by pad.
    void ShowMoveOperationSelectUI();
    void UpdateMoveSelectUIInfo();
    void OnClickSelectMoveType(uint32_t type);
    void OnClickSelectMoveConfirm();
    void HideMoveOperationTip() override;

    /// Places the portal or, once it is placed, travels to it.
    void OnClickHandport();
    void TransportHandGo();
    /// Opens the chest when it can be paid; unforced, only once for each count of herb coins.
    void CheckRemainsChest(bool bForce) override;
    void OnClickRemainsChest();
    void ShowSingGameMapBlock(GameMapBlock* gb) override;
    bool isSing() override { return _fSingCountdown > 0; }
    /// Chooses the hero that walks the map.
    void SelectExploreAvater(uint32_t idM);
    void DelayAvaterTalk();

    void ShowLevelTips(const std::string& szTxt) override;
    void HideLevelTip();
    void ShowHPWarning(float fSec) override;
    void HideHPWarning();
    void ShowNearHiddenAreaTip(bool bShow) override;
    void ShowNearTarget(IPlayer* tag) override { _bTargetInfoShow |= tag != nullptr; }
    void HideNearTarget() override { _bTargetInfoShow = false; }
    void ShowCollectKey() override;
    void DelayShowKey();
    void AddChatMsg(int32_t ch, const _stTalkInfo& msg) override;
    void ShowRuneTip(const ItemData* itemdata);
    /// Where a chosen rune flies to, in screen pixels.
    Vec3 GetRuneTipPosition() const;

private:
    void BindTeam();
    void BindFinds();
    void BindMiniMap();
    void BindMenus();
    void BindEffects();
    void ShowNewestChatLine();
    void PlayLevelMusic();
    void UpdateTimeLimit(Player& player, const GameMap& map);
    void UpdateKey(const GameMap& map);
    void UpdateHead(const Player& player);
    void UpdateExplorers(const Player& player);
    void UpdateFinds(const Player& player);
    void UpdateRuneSlot(size_t slot, const std::shared_ptr<Item>& rune, uint32_t times);
    void UpdateSingBar();
    /// The hero that an explorer slot shows, if it is in the fighting team.
    const IMolin* TeamerInSlot(size_t idx) const;

    Image* _imgHpWarning = nullptr;
    Tween _seqHpWarning;
    Image* _barSing = nullptr;
    Image* _imgFace = nullptr;
    Image* _imgFaceFrame = nullptr;
    Text* _txtName = nullptr;
    Text* _txtLevel = nullptr;
    Text* _txtMyPower = nullptr;
    std::vector<Button*> _arrMyTeamer;
    Image* _imgLevelTip = nullptr;
    Text* _txtLevelTip = nullptr;
    Text* _txtMapLevel = nullptr;
    uiControlMapView* _minmapView = nullptr;
    Image* _imgKey = nullptr;
    Image* _imgHasKey = nullptr;
    Node* _tfHandportEffect = nullptr;
    Node* _tfNearHiddenTip = nullptr;
    Text* _txtChat = nullptr;
    std::vector<Button*> _arrRuneSlots;
    std::vector<Button*> _arrRemainsSlots;
    Image* _imgRemainsChestBar = nullptr;
    Button* _btnSpin100 = nullptr;
    Button* _btnWeekOnline = nullptr;
    std::array<Node*, 2> _listNewNotShowBG{};
    std::vector<Button*> _arrRBButton;
    Node* _tfSelectMoveType = nullptr;
    std::vector<Button*> _arrSelectMove;
    Node* _tfSelectMoveTypeTip = nullptr;
    Node* _tfModeLimitTime = nullptr;

    bool _bBossLevel = false;
    uint32_t _idxSelectMoveOperation = 1;
    Handle<GameMapBlock> _gmbSing;
    float _fSingCountdown = 0;
    float _fSingTotalTime = 1.25f;
    bool _bTargetInfoShow = false;
    int32_t _lastChatChannel = 1;
    bool _bUpdateMinimap = false;
    /// Seconds before the next rune tip may appear.
    float _fLastPopTxtLeaveTime = 0;
    uint32_t _uLastTimeHCoin = 0;
    bool _bUpdateUIFlag = false;
    uint32_t _uLastTeamPower = 0;
};

}  // namespace tarnvale
