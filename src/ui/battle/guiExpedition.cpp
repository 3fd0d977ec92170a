/*
 * Draws a map of levels one stage at a time and leads the player through a fixed cycle: beat a
 * level, open its chest, then face the next. Progress derives the state from the player's record,
 * and DrawLevel and DrawChest use it to show either the challenge button or the chest button.
 * Whichever applies also sets _nCurrentLevel, which the click handlers act on, so UpdateUIInfo has
 * to run after the record changes.
 */
#include "ui/battle/guiExpedition.h"

#include "data/GameText.h"
#include "ui/battle/ContestUi.h"
#include "ui/battle/guiRewardPreview.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

using namespace contest;

constexpr int32_t kStages = 3;
constexpr int32_t kSteps = guiExpedition::_UI_MAPLEVEL_STEP_MAX_;
/// A player without defenders is replaced by a robot with this share of the own power.
constexpr float kStandInShare = 0.75f;

/// The colours of a level label's selector.
enum Tint : int32_t { kLockedLabel, kReached, kLockedPicture };

const WindowClass<guiExpedition> kWindow("layouts/battle/Expedition");

}  // namespace

// Works out which stage to show. A closed chest holds the map on its own stage: if a stage had 5
// steps, 5 cleared levels with the last chest closed give (5 - 1) / 5 + 1 = 1, and with it opened
// 5 / 5 + 1 = 2. After all 15 levels the sum gives 4, which is limited to 3.
struct guiExpedition::Progress {
    explicit Progress(const _stPlayerData& record)
        : cleared(record.arrActivityPassStep[eActivityTypeExpedition]),
          pending(record.ucTodayExpeditionRewardGotStep < cleared),
          stage(std::min((pending ? cleared - 1 : cleared) / kSteps + 1, kStages)) {}

    // Turns a step counted from 0 into a level counted from 1 across all stages: with 5 steps,
    // step 0 of stage 2 is level 6.
    int32_t LevelAt(int32_t step) const { return (stage - 1) * kSteps + step + 1; }

    // The order of these fields matters: members are initialised as declared, pending reads
    // cleared, and stage reads both.
    int32_t cleared;
    /// The chest of the last cleared level is still closed.
    bool pending;
    int32_t stage;
};

void guiExpedition::OnCreate() {
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Button (Tip)", [] { ShowTextDialog(eExpeditionSystemTip); });
    OnClick("Image(Context)/Button (Rewards)",
            [] { Gui()->ShowWnd(eUIRewardPreviewType, guiRewardPreview::kExpeditionChests); });
    _challenge = OnClick("Image(Context)/Button (Challenge)", [this] { OnClickChallenge(); });
    _openChest = OnClick("Image(Context)/Button (OpenChest)", [this] { OnClickOpenChest(); });
    _reset = OnClick("Image(Context)/Button (Reset)", [this] { OnClickReset(); });
    _levels = RequireAll(GetNode(), "Image(Context)/Map/Level ({0})", kSteps);
    _chests = RequireAll(GetNode(), "Image(Context)/Map/Chest ({0})", kSteps);
    for (const Node* chest : _chests)
        chest->Require<Button>("Image (box)")->onClick.Add([this] { OnClickOpenChest(); });
}

void guiExpedition::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_004");
    if (!LocalPlayer()) return;
    UpdateUIInfo();
    // Only zeros means that no opponents have been drawn yet, so a set is requested.
    if (std::ranges::all_of(LocalPlayer()->_playerdata->arrExpeditionTarget, [](uint32_t id) { return id == 0; }))
        Net()->Request_Action(actionReflashExpeditionTarget);
    CheckExpeditionTargetInfo();
}

// Asks ahead for opponents that are not in the pool yet, because OnClickChallenge cannot start
// without them. Ids up to the limit are skipped, and so are empty entries.
void guiExpedition::CheckExpeditionTargetInfo() {
    if (!LocalPlayer()) return;
    for (const uint32_t id : LocalPlayer()->_playerdata->arrExpeditionTarget) {
        if (id > GameKernel::kRobotTableIdLimit && !Kernel()->GetPlayerInfoFromPool(id))
            Net()->Request_Action(actionWRequestPlayerInfo, id);
    }
}

void guiExpedition::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    const _stPlayerData& record = *LocalPlayer()->_playerdata;
    DrawReset(record.ucExpeditionTodayResetTimes != 0);
    const Progress progress(record);
    FormatFill(GetNode(), "Image(Context)/Stage/TextMeshPro Text", progress.stage, kStages);
    // Both buttons are hidden first, because DrawLevel and DrawChest only ever show them.
    SetShown(_challenge, false);
    SetShown(_openChest, false);
    for (int32_t step = 0; step < kSteps; ++step) {
        DrawLevel(progress, step);
        DrawChest(progress, step);
    }
}

void guiExpedition::DrawReset(bool used) {
    constexpr Color kSpent{0.5f, 0.5f, 0.5f, 1};
    Text* times = _reset->GetNode()->Require<Text>("TextMeshPro Text (times)");
    // There is one reset a day, so the number left is 1 or 0.
    FormatFill(times, used ? 0 : 1);
    for (Text* label : {times, _reset->GetNode()->Require<Text>(kLabel)})
        label->SetColor(used ? kSpent : times->AuthoredColor());
    _reset->SetInteractable(!used);
    SetGray(_reset->GetNode(), used);
}

void guiExpedition::DrawLevel(const Progress& progress, int32_t step) {
    const Node* marker = _levels[step];
    const int32_t level = progress.LevelAt(step);
    const bool cleared = level <= progress.cleared;
    // The level after the last cleared one gets the attack mark at once but is offered only when
    // no chest is pending. With 4 cleared and the fourth chest closed, level 5 is marked, yet
    // keeps its locked colours and brings no challenge button.
    const bool next = level == progress.cleared + 1;
    const bool offered = next && !progress.pending;
    const bool reached = cleared || offered;
    if (offered) {
        SetShown(_challenge, true);
        _nCurrentLevel = level;
    }
    SetText(marker, kLabel, Format("{0}-{1}", progress.stage, step + 1));
    SetShown(marker, "Image (ko)", cleared);
    SetShown(marker, "Image (attack)", next);
    SetShown(marker, "Image (lock)", !cleared && !next);

    uiColorSelecter* tints = marker->Require<uiColorSelecter>(kLabel);
    tints->ChangeColor(reached ? kReached : kLockedLabel);
    Image* road = marker->Require<Image>("Image (road)");
    Image* flag = marker->Require<Image>("Image (flag)");
    for (Image* picture : {marker->Require<Image>(), road, flag})
        picture->SetColor(reached ? Color::White() : tints->GetColor(kLockedPicture));
    // The road stays grey until the level is beaten, while the flag gets its colour as soon as the
    // level can be challenged.
    SetGray(road->GetNode(), !cleared);
    SetGray(flag->GetNode(), !reached);
}

void guiExpedition::DrawChest(const Progress& progress, int32_t step) {
    const Node* chest = _chests[step];
    const int32_t level = progress.LevelAt(step);
    const bool won = level <= progress.cleared;
    // Only the chest of the last cleared level can wait. This needs pending and an offered level
    // needs its opposite, so _nCurrentLevel is never claimed by both in one redraw.
    const bool waiting = level == progress.cleared && progress.pending;
    if (waiting) {
        SetShown(_openChest, true);
        _nCurrentLevel = level;
    }
    SetShown(chest, "Image (effect)", waiting);
    chest->Require<Button>("Image (box)")->SetInteractable(waiting);

    // Chests have no selector of their own here and borrow the colours of the level label at the
    // same step.
    const uiColorSelecter* tints = _levels[step]->Require<uiColorSelecter>(kLabel);
    chest->Require<Image>()->SetColor(tints->GetColor(won ? kReached : kLockedPicture));
    Image* box = chest->Require<Image>("Image (box)");
    box->SetColor(won ? Color::White() : tints->GetColor(kLockedPicture));
    // State 1 is for chests already emptied; a waiting chest still gets 0, like one not yet won.
    box->SetSprite(guiManager::GetExpeditionChestSpr(progress.stage, won && !waiting ? 1 : 0, level));
}

bool guiExpedition::IsRedPointLogic(uint32_t) {
    if (!CheckSystemOpen(eSLockExpedition)) return false;
    const _stPlayerData& record = *LocalPlayer()->_playerdata;
    // The red point stays until the player has both fought today and used the reset.
    return record.arrActivityTodayTimes[eActivityTypeExpedition] == 0 || record.ucExpeditionTodayResetTimes == 0;
}

void guiExpedition::OnClickChallenge() {
    const Player* player = LocalPlayer();
    // The level is counted from 1 and becomes an index just below, so 0 has to be refused too.
    if (!player || _nCurrentLevel < 1 || _nCurrentLevel > kStages * kSteps) return;
    // A reference, so that a replacement made below is written into the player's record.
    uint32_t& idTarget = player->_playerdata->arrExpeditionTarget[_nCurrentLevel - 1];
    auto opponent = Kernel()->GetPlayerInfoFromPool(idTarget);
    // The opponent's data may still be on its way after CheckExpeditionTargetInfo; the player is
    // told to wait.
    if (!opponent) return Gui()->ShowTips(GameTxt(eGTDWaitingFetchTargetInfo), Color::Green());
    if (opponent->isPvpTeamInfoEmpty()) {
        // A best team power of 10000 looks for a robot near 7500.
        const uint32_t power = FloatToUInt(static_cast<float>(player->_uMaxTeamPower) * kStandInShare);
        if (auto robot = Tables()->GetRobotConfig()->GetRobotDataNearPower(power)) {
            idTarget = robot->idRole;
            // Has to follow the reading of idRole, because the move leaves robot empty.
            opponent = std::move(robot);
        }
    }
    BeginSelection(*this, opponent, eActivityTypeExpedition, _nCurrentLevel);
}

void guiExpedition::OnClickOpenChest() {
    // Nothing is requested unless RequireFreeSlots agrees.
    if (RequireFreeSlots()) Net()->Request_Action(actionExpeditionGetChestReward, _nCurrentLevel);
}

void guiExpedition::OnClickReset() {
    if (!LocalPlayer()) return;
    if (LocalPlayer()->_playerdata->ucExpeditionTodayResetTimes != 0)
        return Gui()->ShowDialogTip(GameTxt(eGTDTodayTimeLess));
    OpenDialog(eCDTExpeditionReset);
}

void guiExpedition::OnClickBack() {
    // The flag is cleared as it is read, so it affects this one way out and not the next.
    GoHome(*this, std::exchange(_bHelpGotoFlag, false));
}

}  // namespace tarnvale
