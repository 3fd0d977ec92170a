// The monthly sign-in: a reward for each login day, and a track of login days.
#include "data/tables/GameDataConfig.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/StepTrack.h"
#include "ui/events/guiRirActivity.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ButtonWidgets.h"

namespace tarnvale {
namespace {

using namespace activity;

constexpr uint32_t _UI_CONTINUE_LOGIN_DAYS_MAX_ = 28;
constexpr uint32_t kLastRowAtTop = 2;
constexpr float kRowHeight = 172;

RepeatingTrack LoginTrack() {
    return {Tables()->GetGameConfig()->listAccumulateLoginRewardStep, _UI_CONTINUE_LOGIN_DAYS_MAX_, Record().uLoginDays,
            Record().uAccumulateLoginDayRewardStep};
}

}  // namespace

void guiRirActivity::BindMonthSign() {
    const Node* page = Page(kMonthTab, kMonthSign);
    _sprContinueLoginRewardBGNormal = page->Require<Image>("List/Context/uiCell (0)")->GetSprite();
    _sprContinueLoginRewardBGCurrent = page->Require<Image>("List/Context/uiCell (1)")->GetSprite();
    OnTap(page, "Button (sign)", [this] { Month_Accumulate_Sign_ContinueLogin(); });
    BindStepTrack(page->Require("Image (Info)"),
                  [this](uint32_t step, bool) { Month_Accumulate_Sign_OnClickStepReward(step); });
}

bool guiRirActivity::Month_Accumulate_CanGetStep() {
    return LocalPlayer() && LoginTrack().CanClaim();
}

void guiRirActivity::Month_Accumulate_Sign_UpdateUIInfo() {
    const Node* page = Page(kMonthTab, kMonthSign);
    const RepeatingTrack track = LoginTrack();
    DrawStepTrack(page->Require("Image (Info)"), track.Steps(track.CyclesDone()), track.CountInCycle());
    SetText(page, "Image (Info)/Image (score)/TextMeshPro Text (score)", ToText(track.count));

    Node* grid = page->Require("List/Context");
    const uint32_t claimed = Record().uMonthLoginDayRewardStep;
    for (uint32_t i = 0; i < _UI_CONTINUE_LOGIN_DAYS_MAX_; ++i) {
        const Node* cell = grid->Require(Format("uiCell ({0})", i));
        const uint32_t day = claimed - claimed % _UI_CONTINUE_LOGIN_DAYS_MAX_ + i;
        UpdateRewardSlot(Tables()->GetGameConfig()->idMonthLoginRewardBegin + i,
                         RequireAll<Button>(cell, "Slot ({0})", 1));
        FormatFill(cell, kLabel, day + 1);
        SetShown(cell, "Slot (0)/Image (got)", day < claimed);
        SetShown(cell, "Image (effect)", day == claimed);
        SetSprite(cell, "", day == claimed ? _sprContinueLoginRewardBGCurrent : _sprContinueLoginRewardBGNormal);
    }
    const uint32_t topRow = std::min(claimed / kDaysPerWeek, kLastRowAtTop);
    grid->SetAnchoredPosition({grid->AnchoredPosition().x, static_cast<float>(topRow) * kRowHeight});

    const bool done = claimed >= Record().uLoginDays;
    uiButtonDisable::Of(page->Require<Button>("Button (sign)"))->SetDisable(done, !done, true);
}

void guiRirActivity::Month_Accumulate_Sign_ContinueLogin() {
    Claim(actionGetMonthLoginReward);
}

void guiRirActivity::Month_Accumulate_Sign_OnClickStepReward(uint32_t step) {
    if (Month_Accumulate_CanGetStep()) return Claim(actionGetAccumulateLoginReward);
    OpenGiftBoxInfo(Tables()->GetGameConfig()->idAccumulateLoginRewardBegin + step);
}

}  // namespace tarnvale
