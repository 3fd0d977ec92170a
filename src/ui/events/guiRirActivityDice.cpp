// The dice board. The server decides a roll at once; the marker then walks it before the prize is shown.
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MissionActivityConfig.h"
#include "engine/animation/Tween.h"
#include "ui/events/ActivityRules.h"
#include "ui/events/StepTrack.h"
#include "ui/events/guiRirActivity.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/heroes/guiHeroSelect.h"
#include "ui/items/ItemRules.h"

namespace tarnvale {
namespace {

using namespace activity;

constexpr uint32_t kSquares = 26;
constexpr int32_t kDicePerPurchase = 5;
constexpr std::string_view kEnoughColor = "C5AE67";
constexpr std::string_view kNoneColor = "C8111C";

constexpr std::string_view kStepCall = "DiceGoStep";
constexpr std::string_view kResultCall = "Month_Dice_Delay_ShowResult";
constexpr std::string_view kGiveUpCall = "DiceGiveUp";
constexpr float kReplyWait = 10;
constexpr float kFaceTime = 1.3f;
constexpr float kFallTime = 0.5f;
constexpr float kFallTo = -200;
constexpr float kFirstStepDelay = 1.5f;
constexpr float kStepTime = 0.5f;
constexpr float kMarkerRise = 30;
constexpr float kHopScale = 1.2f;
constexpr float kHopTime = 0.2f;

const MissionActivityConfig& Board() {
    return *Tables()->GetMissionActivityConfig();
}

uint32_t ChosenHeroItem() {
    return bookkeeping::HighHalf(Record().uDiceLoopRewardMask);
}

void DrawHeroChoice(const Node* lastStep) {
    SetShown(lastStep, "image (selecttip)", ChosenHeroItem() == 0);
    SetShown(lastStep, "image (select)", ChosenHeroItem() != 0);
    if (const ItemData* chosen = ItemRow(ChosenHeroItem())) SetSprite(lastStep, "image (select)", chosen->GetIcon());
}

}  // namespace

void guiRirActivity::BindDice() {
    const Node* page = Page(kMonthTab, kDice);
    _btnMonthDiceGo = page->Require<Button>("Button (Go)");
    OnTap(page, "Button (Go)", [this] { Month_Dice_Go(); });
    OnTap(page, "Button (Buy)", [this] { Month_Dice_OnClickDiceBuy(); });
    BindStepTrack(page->Require("Image (Info)"), [this](uint32_t step, bool) { Month_Dice_OnClickStepReward(step); });
}

void guiRirActivity::Month_Dice_UpdateUIInfo(bool bForce) {
    if ((!_btnMonthDiceGo->IsInteractable() && !bForce) || !LocalPlayer()) return;
    const Node* page = Page(kMonthTab, kDice);
    const Node* track = page->Require("Image (Info)");
    DrawStepTrack(track, TrackSteps(Board().vecDiceLoopStep, _uCurrentDiceLoop, Record().uDiceLoopRewardMask),
                  _uCurrentDiceLoop);
    SetText(track, "Image (loop)/TextMeshPro Text", ToText(_uCurrentDiceLoop));
    DrawHeroChoice(track->Require("Image (rewards)/Cell (4)"));
    SetText(
        page, "Button (Go)/TextMeshPro Text (cost)",
        guiManager::GetOverlayColorString(Format("{0}/{1}", 1, DiceHeld()), DiceHeld() != 0, kEnoughColor, kNoneColor));
    FormatFill(page, "TextMeshPro Text (time)", GobalFun::FormatLeaveTime(Kernel()->GetMonthEndLeaveTime(), false));
    DrawDiceSquares();
    PlaceDiceMarker();
}

void guiRirActivity::DrawDiceSquares() {
    if (Board().vecDiceReward.empty()) return;
    const auto& prizes = Board().vecDiceReward[_uCurrentDiceLoop % Board().vecDiceReward.size()];
    for (uint32_t i = 0; i < kSquares && i < prizes.size(); ++i) {
        const Node* square = Page(kMonthTab, kDice)->Require(Format("Image (blocks)/Image ({0})", i));
        const uint32_t idItem = prizes[i].uKey1;
        if (const ItemData* row = ItemRow(idItem)) SetSprite(square, "Icon", row->GetIcon());
        SetText(square, kLabel, "x" + GobalFun::FormatKMT(prizes[i].uKey2));
        ResetButton(square->Require<Button>("Icon"), [this, idItem] { OnClickItem(idItem); });
    }
}

void guiRirActivity::PlaceDiceMarker() {
    const Node* blocks = Page(kMonthTab, kDice)->Require("Image (blocks)");
    Node* marker = blocks->Require("Image (local)");
    SetSprite(marker, "Mask/Icon", guiManager::GetFaceIcon(Record().GetFaceId()));
    if (_uCurrentDiceStep >= kSquares) return;
    const Node* square = blocks->Require(Format("Image ({0})", _uCurrentDiceStep));
    marker->SetLocalPosition(square->LocalPosition() + Vec3(0, kMarkerRise, 0));
    Tween::KillAll(marker);
    marker->SetLocalScale(1);
    Tween::Scale(marker, kHopScale, kHopTime).SetLoops(2, LoopType::PingPong);
}

/// Ends whatever roll was under way, with the marker where the record has it.
void guiRirActivity::ResetDiceBoard() {
    CancelDiceWalk();
    CancelInvoke(kGiveUpCall);
    _btnMonthDiceGo->SetInteractable(true);
    if (!LocalPlayer()) return;
    _uCurrentDiceStep = Record().ucDiceStep;
    _uCurrentDiceLoop = Record().ucDiceLoopTimes;
}

void guiRirActivity::CancelDiceWalk() {
    CancelInvoke(kStepCall);
    _uDiceStep = 0;
}

void guiRirActivity::Month_Dice_Go() {
    // A walk that ends a lap frees the button a moment before its prize shows.
    if (IsInvoking(kResultCall) || !RequireFreeSlots()) return;
    if (DiceHeld() == 0) return Gui()->ShowWnd(eUICommonType, eCDTBuyDice, 1);
    _btnMonthDiceGo->SetInteractable(false);
    Net()->Request_Action(actionDiceGo);
    // The marker walks on from the square it is drawn on; only opening the window takes the record's.
    Invoke(kGiveUpCall, kReplyWait, [this] {
        _btnMonthDiceGo->SetInteractable(true);
        UpdateUIInfo();
    });
}

void guiRirActivity::Month_Dice_OnClickDiceBuy() {
    Gui()->ShowWnd(eUICommonType, eCDTBuyDice, kDicePerPurchase);
}

void guiRirActivity::OnDiceResult(uint32_t uStepAdd, const std::vector<std::shared_ptr<Item>>& listRes) {
    if (!IsShowing()) return;
    CancelInvoke(kGiveUpCall);
    CancelDiceWalk();
    _btnMonthDiceGo->SetInteractable(false);
    _uDiceStep = uStepAdd;
    _listMonthDiceResult = listRes;

    Node* die = Page(kMonthTab, kDice)->Require("Throw/Image (result)");
    SetSprite(die, "Image (7)", guiManager::GetDiceIcon(uStepAdd));
    die->Require<uiPicAnim>()->PlaAnim(kFaceTime);
    die->SetLocalPosition({die->LocalPosition().x, 0, 0});
    Tween::LocalMoveY(die, kFallTo, kFallTime);
    Audio()->Play(AudioUI, "touzi");

    if (uStepAdd == 0) return Month_Dice_Delay_ShowResult();
    Invoke(kStepCall, kFirstStepDelay, [this] { DiceGoStep(); });
}

void guiRirActivity::DiceGoStep() {
    if (!LocalPlayer()) return;
    if (_uDiceStep-- == 1) {
        _uCurrentDiceLoop = Record().ucDiceLoopTimes;
        Invoke(kResultCall, kStepTime, [this] { Month_Dice_Delay_ShowResult(); });
    } else {
        Invoke(kStepCall, kStepTime, [this] { DiceGoStep(); });
    }
    // A lap ends on square 0 and drops what is left of the roll; the prize shows only when the last step ended it.
    if (++_uCurrentDiceStep >= kSquares) {
        CancelDiceWalk();
        _uCurrentDiceLoop = Record().ucDiceLoopTimes;
        _btnMonthDiceGo->SetInteractable(true);
        _uCurrentDiceStep = 0;
    }
    Month_Dice_UpdateUIInfo(true);
}

void guiRirActivity::Month_Dice_Delay_ShowResult() {
    _btnMonthDiceGo->SetInteractable(true);
    if (_listMonthDiceResult.empty()) return;
    Gui()->ShowWnd(eUICommonType);
    Gui()->GetCommonWnd()->ShowRewardResult(std::exchange(_listMonthDiceResult, {}));
}

void guiRirActivity::Month_Dice_OnClickStepReward(uint32_t step) {
    const std::vector<uint32_t>& laps = Board().vecDiceLoopStep;
    if (!LocalPlayer() || step >= laps.size()) return;
    const bool last = step + 1 == laps.size();
    const bool reached = Record().ucDiceLoopTimes >= laps[step];
    if (reached && (!last || ChosenHeroItem() != 0)) return Claim(actionDiceLoopGetReward, step);
    if (last) {
        Gui()->ShowWnd(eUIHeroSelectType, eUIRirActivityType);
        Gui()->GetHeroSelectWnd()->ShowSelectLib(Board().vecDiceHeroItemLib);
    } else if (const uint32_t* reward = RowAt(Board().vecDiceLoopRewardDroptable, step)) {
        OpenGiftBoxInfo(*reward);
    }
}

void guiRirActivity::Month_Dice_SelectHeroItem(uint32_t idHeroItem) {
    Net()->Request_Action(actionDiceSelectHero, idHeroItem);
}

}  // namespace tarnvale
