#pragma once

#include <string_view>
#include <vector>

#include "core/screens/FrameworkScreens.h"
#include "ui/framework/tutorial/HelpEvents.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

class GuideHighlightmask;
class Player;

/// The tutorial. Each step either talks or points at a control; the tap that ends it never reaches that control, but
/// makes this window do the control's work. The window stays active between steps, with nothing showing.
///
/// Each section below is defined in the source file that it names.
class guiHelp : public uiGameWnd, public HelpScreen {
public:
    // guiHelp.cpp: showing and finishing steps

    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    _eHelpMainEvent GetCurrentHelpEvent() const { return _eCurrentMainEvent; }
    /// The step that is showing or, between two, the coming one.
    uint32_t GetCurrentStep() const { return _uCurrentStep; }
    bool IsAt(_eHelpMainEvent e, uint32_t uStep) const { return _eCurrentMainEvent == e && _uCurrentStep == uStep; }
    bool IsMainEventRunning() override { return _eCurrentMainEvent != eHelpMainEventUnknow; }
    bool IsFinishHelpEvent(_eHelpMainEvent e) const;
    /// Records the event as learnt. If it is running, it goes on.
    void SetFinishHelpEvent(_eHelpMainEvent e);

    void ActiveHelpEvent(_eHelpMainEvent e, uint32_t uStep);
    void OnClickFinishEvent();
    void PasueGame();
    void ResumeGame();

    // guiHelpLessons.cpp: which lesson is due, and what its taps do

    void CheckLearn(bool bNolve) override;
    void OnBattleResultFinish(bool bWin);
    void OnChallengeCallback();
    void OnIdleRewardGet() override;
    void OnSpinHero() override;
    void PasueFighting();
    void ResumeFighting();

    // guiHelpDungeon.cpp: the first run

    void OnEnterGameBlock(int32_t x, int32_t y) override;
    void OnCollectHCoinFinish();
    /// Lays a marker on a block until the avatar steps on it or on one of `extraBlocks`.
    void NewArrowTipFlag(int32_t x, int32_t y, std::string_view path, float yaw, const Vec3& offset,
                         std::vector<Vec2> extraBlocks);

private:
    enum class TextBox { Left, Above, Right };

    static TextBox TextBoxOf(_eHelpMainEvent e, uint32_t uStep);
    void ShowFullTalk(uint32_t id);
    void ShowFocus(Node* focus, uint32_t id, TextBox position, size_t effect);
    void ShowClickGuard();
    void ShowFocusChildren(_eHelpMainEvent e, uint32_t uStep, bool shown);
    void FinishHelpEvent(_eHelpMainEvent e);
    void ShowNextStep();
    void ShowAfter(_eHelpMainEvent e, uint32_t uStep, float seconds);
    void DelayActiveHelpEvent() { ActiveHelpEvent(_eNextDelayEvent, _uNextDelayEventStep); }
    void ScheduleAutoTap();
    void DelayAutoOnClickHelpEvent();

    _eHelpMainEvent LessonAtSignIn(const Player& player) const;
    void PrepareStep(_eHelpMainEvent e, uint32_t uStep);
    void PerformStep(_eHelpMainEvent e, uint32_t uStep);
    void PerformFirstFight(uint32_t uStep);
    void PerformSummon(_eHelpMainEvent e, uint32_t uStep);
    void PerformCardLesson(uint32_t uStep);
    void PerformUpgrade(uint32_t uStep);
    void PerformPlainLevel(_eHelpMainEvent e, uint32_t uStep);
    void PerformBorrowing(uint32_t uStep);
    void PerformTenSummons(uint32_t uStep);
    void PasueFightingAfter(float seconds);
    /// Lets the fight run for a moment, and stops it again for the next step.
    void FightOnFor(float seconds);

    void PrepareRunStep(uint32_t uStep);
    void PerformRunStep(uint32_t uStep);
    void LeadOnFromTrader();
    /// Shows the next step in the time that the avatar takes for `blocks` blocks.
    void WalkTo(Vec2 block, float blocks);
    void LayArrowsWest(int32_t fromX, int32_t toX);
    void LayArrowsSouth(int32_t fromY, int32_t toY);
    void LayArrowsToExit();
    void SaveAndForceMoveOperatorType();
    void ResetMoveOperatorType();
    void UpdateForcedMove();

    GuideHighlightmask* _guildMask = nullptr;
    Node* _tfFullTalk = nullptr;
    Text* _txtFullTalkTimeCool = nullptr;
    Node* _tfFullTalkClick = nullptr;
    Node* _tfFullTalkHand = nullptr;
    Node* _tfFullTalkRemainsChestTip = nullptr;
    std::vector<Node*> _arrAvater;

    _eHelpMainEvent _eCurrentMainEvent = eHelpMainEventUnknow;
    uint32_t _uCurrentStep = 0;
    /// Seconds for which taps are still ignored.
    float _fTimeLimit = 0;
    _eHelpMainEvent _eNextDelayEvent = eHelpMainEventUnknow;
    uint32_t _uNextDelayEventStep = 0;

    /// While the tutorial walks the avatar the control is tap-to-move, whatever the player chose.
    bool _bWaitingResetMoveOperator = false;
    float _fWaitingResetMoveOperator = 0;
    int32_t _nOldMoveOperatorType = 0;
};

}  // namespace tarnvale
