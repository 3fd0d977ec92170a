// The exploration screen's small actions, which belong to no block, and its effects.
#include "battle/ModelInfo.h"
#include "data/GameTextIds.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/controls/Canvas.h"
#include "engine/host/Prefs.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "map/RunModes.h"
#include "map/screens/ChatLine.h"
#include "map/screens/guiNolve.h"
#include "map/screens/uiTouch.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiCommon.h"
#include "ui/framework/guiScreenTip.h"
#include "ui/framework/tutorial/guiHelp.h"
#include "ui/framework/widgets/uiFightValueEffect.h"

namespace tarnvale {
namespace {

constexpr Color kUnchosenTint{0.8f, 0.8f, 0.8f, 1};

// Stored once the long portal explanation has been shown; a different string here would show it
// again to players who have already seen it.
constexpr const char* kPortalExplained = "KX_NOLVE_HANLDPORT";
constexpr float kPortalDelay = 1.5f;
// Sent as the first parameter of the portal request, so the numbers must match what its receiver
// expects.
enum PortalAction : uint32_t { kPlacePortal = 0, kUsePortal = 1 };

/// Below this campaign level the chest does not open by itself.
constexpr uint32_t kFirstLevelWithChest = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLevelTipHold = 2;
// The peak of each pulse: a quarter of full alpha leaves the map visible under the warning.
constexpr float kHpWarningAlpha = 0.25f;

/// Fades a picture or a label in, holds it, and fades it out: its material's alpha, or the one that `set` changes.
Tween Flash(Graphic* graphic, float alpha, float hold, void (Graphic::*set)(float) = &Graphic::SetMaterialAlpha) {
    Node* node = graphic->GetNode();
    const auto apply = [graphic, set](float value) { (graphic->*set)(value); };
    // A fade still running on this node would go on writing alpha against the new one, so it is
    // ended before alpha drops to 0.
    Tween::KillAll(node);
    apply(0);
    return Tween::Sequence(node)
        .Append(Tween::Value(node, 0, alpha, kFadeSeconds, apply))
        .Wait(hold)
        .Append(Tween::Value(node, alpha, 0, kFadeSeconds, apply));
}

void PlacePortal(const Player& player, const GameMap& map) {
    _stPlayerData& data = *player.GetPlayerData();
    const glm::ivec2 block = IGameMap::GetBlockIndex(player.GetPosition());
    data.uHandPortMapLevel = map.GetMapLevel();
    // Packs the block into one number, x in the high 16 bits and y in the low: block (5, 9)
    // becomes 327689, which TransportHandGo splits back into 5 and 9. Both must lie within 0 to
    // 65535, or y would spill into x.
    data.uHandPortPosition = static_cast<uint32_t>(block.x << 16 | block.y);
    Net()->Request_Action(actionCopymapHandportAction, kPlacePortal, data.uHandPortMapLevel, data.uHandPortPosition);

    if (Prefs::HasKey(kPortalExplained)) return Gui()->ShowTip(Color::Green(), GameTxt(eGTDHandportSetSuccess));
    Gui()->ShowTip(Color::Green(), GameTxt(eGTDHandportTip), true);
    Prefs::SetInt(kPortalExplained, 1);
    Prefs::Save();
}

}  // namespace

void guiNolve::ShowMoveOperationSelectUI() {
    if (!IsCreated()) return;
    _tfSelectMoveType->SetActive(true);
    // Goes through the click handler so that the stored choice and the highlighted card agree,
    // whatever was picked last time.
    OnClickSelectMoveType(kPadControl);
}

void guiNolve::UpdateMoveSelectUIInfo() {
    SelectTab(_arrSelectMove, _idxSelectMoveOperation);
    for (size_t i = 0; i < _arrSelectMove.size(); ++i) {
        // A card's position in the array is its move type, so the cards must be bound in the order
        // of the type values.
        Image* card = _arrSelectMove[i]->GetNode()->Require<Image>();
        card->SetColor(i == _idxSelectMoveOperation ? Color::White() : kUnchosenTint);
    }
}

void guiNolve::OnClickSelectMoveType(uint32_t type) {
    _idxSelectMoveOperation = type;
    UpdateMoveSelectUIInfo();
}

void guiNolve::OnClickSelectMoveConfirm() {
    // Clicks on the cards change only the index; the choice reaches the app here.
    App()->SetMoveOperatorType(_idxSelectMoveOperation, true);
    Gui()->GetUITouch()->UpdateOperatorUI();
    _tfSelectMoveType->SetActive(false);
    if (_idxSelectMoveOperation == kPadControl) {
        _tfSelectMoveTypeTip->SetActive(true);
    } else {
        Gui()->GetHelpWnd()->ActiveHelpEvent(eHMEFirstAdventure, eHelpCampaignLv1ClickMove);
    }
    if (Player* player = LocalPlayer()) player->PlayFX("FX/nextlevelenter");
}

void guiNolve::HideMoveOperationTip() {
    if (_tfSelectMoveTypeTip) _tfSelectMoveTypeTip->SetActive(false);
}

void guiNolve::OnClickHandport() {
    Player* player = LocalPlayer();
    const GameMap* map = App()->GetGameMap();
    // The pending call blocks a second tap during the 1.5 second delay. Its name must equal the
    // one given to Invoke below.
    if (!player || !map || IsInvoking("TransportHandGo") || !CheckSystemOpen(eSLockHandPort, true)) return;
    // Level 0 means that no portal is placed, which is why TransportHandGo resets the level to 0
    // after use.
    if (player->GetPlayerData()->uHandPortMapLevel == 0) {
        PlacePortal(*player, *map);
        return UpdateUIInfoSelf();
    }
    player->PlayFX("FX/TransportHand");
    Invoke("TransportHandGo", kPortalDelay, [this] { TransportHandGo(); });
    player->SetMoveCoolTime(kPortalDelay);
}

void guiNolve::TransportHandGo() {
    Player* player = LocalPlayer();
    // Looked up again because the player or the map may have gone during the delay.
    if (!player || !App()->GetGameMap()) return;
    _stPlayerData& data = *player->GetPlayerData();
    // Must run before the position is zeroed below, since the target is unpacked from it.
    player->TransportTo(
        IGameMap::GetBlockPosition(Vec2(data.uHandPortPosition >> 16, data.uHandPortPosition & 0xFFFF)));
    Audio()->Play(AudioEffect, "chuansong");
    data.uHandPortMapLevel = data.uHandPortPosition = 0;
    Net()->Request_Action(actionCopymapHandportAction, kUsePortal);
    UpdateUIInfoSelf();
}

void guiNolve::CheckRemainsChest(bool bForce) {
    Player* player = LocalPlayer();
    if (!player) return;
    const uint32_t coins = player->GetMoney(eMoneyHerbsCoin);
    if (!bForce && (player->GetMaxMapLev() < kFirstLevelWithChest || coins == _uLastTimeHCoin ||
                    HelpScreen::CurrentScreen().IsMainEventRunning()))
        return;
    // Remembered before the cost and dialog checks, so an offer that fails there is not repeated
    // until the count changes. With a cost of 50, an unforced call at 60 coins opens the chest,
    // and the next one at 60 does nothing.
    _uLastTimeHCoin = coins;
    if (coins < Tables()->GetMapLevelConfig()->uRemainsChestCost || Gui()->GetCommonWnd()->isAnyDialogShow()) return;
    OpenDialog(eCDTRemainsChest);
    player->ForceStopMove();
}

void guiNolve::OnClickRemainsChest() {
    const Player* player = LocalPlayer();
    if (!player) return;
    const uint32_t coins = player->GetMoney(eMoneyHerbsCoin);
    const uint32_t cost = Tables()->GetMapLevelConfig()->uRemainsChestCost;
    // Forced, because the player asked: the level, repeated count and running help no longer
    // matter, though an open dialog still stops it.
    if (coins >= cost) return CheckRemainsChest(true);
    Gui()->ShowTip(Color::Green(), GameTxt(eGTDRemainChestTip, cost, coins, cost), true);
}

void guiNolve::ShowSingGameMapBlock(GameMapBlock* gb) {
    Player* player = LocalPlayer();
    // A second request is ignored while the bar runs, so the block being worked on cannot be
    // swapped halfway.
    if (!_barSing || !player || isSing()) return;
    _gmbSing = gb;
    _barSing->GetNode()->Parent()->SetActive(true);
    _barSing->SetFillAmount(0);
    // A countdown above 0 is what isSing reports; UpdateSingBar brings it back down.
    _fSingCountdown = _fSingTotalTime;
    player->PlayAnim(eMolinAnimGather);
    player->SetSingStatus(true);
}

void guiNolve::UpdateSingBar() {
    Node* panel = _barSing->GetNode()->Parent();
    // Hiding the panel cancels the action: the countdown drops to 0 and the block gets no
    // callback.
    _fSingCountdown = panel->IsActiveSelf() ? std::max(_fSingCountdown - Time::Delta(), 0.0f) : 0;
    if (!panel->IsActiveSelf()) return;
    // Fills as time passes: with 0.75 of 1.25 seconds left, the bar stands at 0.4.
    _barSing->SetFillAmount((_fSingTotalTime - _fSingCountdown) / _fSingTotalTime);
    if (isSing()) return;
    // The panel closes before the callback, because a callback that starts another action shows
    // the panel again, and closing it afterwards would cancel that action.
    panel->SetActive(false);
    if (Player* player = LocalPlayer()) player->SetSingStatus(false);
    if (GameMapBlock* block = _gmbSing.Get()) block->OnSingCallback();
}

void guiNolve::SelectExploreAvater(uint32_t idM) {
    Player* player = LocalPlayer();
    if (!player || !player->GetMolin(idM)) return;
    player->SetExploreAvater(idM);
    // The line is picked when the delay ends, from the model that stands there by then.
    Invoke("DelayAvaterTalk", 0.2f, [this] { DelayAvaterTalk(); });
}

void guiNolve::DelayAvaterTalk() {
    const Player* player = LocalPlayer();
    const Node* avatar = player ? player->GetTransform() : nullptr;
    const ModelInfo* model = avatar ? avatar->Find<ModelInfo>("player") : nullptr;
    if (!model || model->_arrIdleTalk.empty()) return;
    const auto& lines = model->_arrIdleTalk;
    Audio()->Play(AudioTalk, lines[GobalFun::GetRandom(0, static_cast<int32_t>(lines.size()))]);
}

void guiNolve::ShowLevelTips(const std::string& szTxt) {
    if (!_txtLevelTip) return;
    // Drops the hide still pending from an earlier tip. A tip at 0 seconds would hide at 3; if
    // another comes at 2, the hide moves to 5.
    CancelInvoke("HideLevelTip");
    GetNode()->SetActive(true);
    SetShown(_imgLevelTip, true);
    _txtLevelTip->SetText(szTxt);
    _txtLevelTip->SetColor(Color{1, 1, 1, 0});
    Flash(_imgLevelTip, 1, kLevelTipHold);
    Flash(_txtLevelTip, 1, kLevelTipHold, &Graphic::SetAlpha);
    // Matches the whole flash: 0.5 seconds in, 2 held and 0.5 out, so the picture goes once it has
    // faded.
    Invoke("HideLevelTip", kLevelTipHold + 2 * kFadeSeconds, [this] { HideLevelTip(); });
}

void guiNolve::HideLevelTip() {
    SetShown(_imgLevelTip, false);
}

void guiNolve::ShowHPWarning(float fSec) {
    if (!_imgHpWarning) return;
    SetShown(_imgHpWarning, true);
    // With no hold, one pulse lasts a second and repeats without end, so the handle is kept for
    // HideHPWarning to stop it.
    _seqHpWarning = Flash(_imgHpWarning, kHpWarningAlpha, 0).SetLoops(Tween::kForever);
    Invoke("HideHPWarning", fSec, [this] { HideHPWarning(); });
}

void guiNolve::HideHPWarning() {
    _seqHpWarning.Kill();
    SetShown(_imgHpWarning, false);
}

void guiNolve::ShowNearHiddenAreaTip(bool bShow) {
    // Repeated calls with the same state end here, so the chime plays only when the tip turns from
    // hidden to shown.
    if (!_tfNearHiddenTip || _tfNearHiddenTip->IsActiveSelf() == bShow) return;
    _tfNearHiddenTip->SetActive(bShow);
    const float volume = Audio()->GetVolume(AudioEffect);
    if (!bShow || volume == 0) return;
    AudioSource* chime = _tfNearHiddenTip->Require<AudioSource>();
    chime->SetVolume(volume);
    chime->Play(LoadAudioClip("audio/foundhiddenarea"));
}

void guiNolve::ShowCollectKey() {
    if (!_imgKey) return;
    const Node* slot = _imgKey->GetNode();
    // Flies from the middle of the screen to one slot height above the key's position, using the
    // picture of the collected key.
    Gui()->GetScreenTip()->PlayCollectEffect("Collect2", Vec3(ScreenSize() / 2.0f, 0),
                                             slot->Position() + Vec3(0, slot->Size().y, 0), 1, _imgHasKey->GetSprite());
    Audio()->Play(AudioEffect, "getkey");
}

void guiNolve::DelayShowKey() {
    Node* key = _imgHasKey->GetNode();
    key->SetActive(true);
    // Starts at three times its size and shrinks to normal in a quarter of a second, so the key
    // seems to land in its slot.
    key->SetLocalScale(3);
    Tween::Scale(key, 1, 0.25f);
    Audio()->Play(AudioUI, "getkey");
}

void guiNolve::AddChatMsg(int32_t ch, const _stTalkInfo& msg) {
    if (!_txtChat) return;
    _lastChatChannel = ch;
    _txtChat->SetText(ChatLine(msg));
}

void guiNolve::ShowRuneTip(const ItemData* itemdata) {
    Node* tip = Instantiate(Tables()->Load("screenpoptxt_rune"), GetNode());
    if (!tip) return;
    SetText(tip, kLabel, itemdata->getDesc());
    tip->SetPosition({ScreenSize().x / 2, GetNode()->WorldScale().y * 100, 0});
    auto* effect = tip->Require<uiFightValueEffect>();
    effect->SetMoveOffset({0, -60, 0});
    // Tips that arrive together queue up: three at once, starting from 0, wait 0, 1 and 2 seconds.
    effect->SetDelayVisible(_fLastPopTxtLeaveTime);
    _fLastPopTxtLeaveTime += 1;
}

Vec3 guiNolve::GetRuneTipPosition() const {
    const Node* target = GetNode()->Find("Rune (tip)");
    // Aims a third of the target's height above its position; a missing target gives the zero
    // vector.
    return target ? target->Position() + Vec3(0, target->Size().y / 3, 0) : Vec3(0);
}

}  // namespace tarnvale
