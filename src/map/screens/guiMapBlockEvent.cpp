/*
 * Runs the dialog that opens on a map block, with one panel for each kind of event. Show stores
 * the kind and the block's position, PanelOfKind picks the panel, and UpdateUIInfo hides the rest
 * and fills the one chosen. Answers go out through Report with that position; FinishBlock also
 * clears the block on the local map and closes. Rune choice and adventure shop belong to no block
 * and have kinds of their own.
 */
#include "map/screens/guiMapBlockEvent.h"

#include "battle/VirtualMolin.h"
#include "core/screens/QualityColors.h"
#include "data/GameTextIds.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/ShopDataConfig.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "map/screens/RunRules.h"
#include "map/screens/guiNolve.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/framework/guiScreenTip.h"

namespace tarnvale {
namespace {

// Option 0 is for the whole team, and the four others offer one dead hero each.
constexpr size_t kShrineOptions = 5;
constexpr float kTraderRest = 3;
/// Up to this level of the Abyss Land the exit's dialog cannot be put off.
constexpr uint32_t kLastGuidedLevel = 2;
/// Up to this campaign level a tap in the first second does not close the dialog.
constexpr uint32_t kLastNoviceLevel = 12;
/// At this campaign level a chosen rune is shown flying to its place.
constexpr uint32_t kFirstRuneLevel = 2;
// Sent as the first value of eCABlockClear, so the numbers are part of the request and must not be
// renumbered.
enum ExitChoice : int32_t { kGoOn = 0, kGoBack = 2 };

const WindowClass<guiMapBlockEvent> kWindow("layouts/map/MapBlockEvent");

// The checks run from stacking to target to condition, and the first that applies decides. A
// stacking rune at zero gets no line, while the later checks may return zero, which DescribeRune
// shows in grey. Counting targets needs the player's caster, so without one a rune that does not
// stack gets no line either.
std::optional<RuneStrength> StrengthOf(const Player& player, const Item& rune) {
    if (const auto stacked = StackedStrength(player, rune)) return stacked->times != 0 ? stacked : std::nullopt;
    const VirtualMolin* caster = player.GetVirtualMolin();
    if (!caster) return std::nullopt;
    const auto target = static_cast<_eRemainsRuneLikeEffectTargetType>(rune.GetData()->_effectTarget);
    if (target >= eRRLETTSelfEPInt && target <= eRRLETTSelfEPPower) {
        const size_t heroes = caster->GetRemainsRuneTargets(target, nullptr).size();
        return RuneStrength{static_cast<uint32_t>(heroes), eGTDRemainChestHas1};
    }
    if (rune.GetData()->_effectCondition == eRRLECUseSkillLevel2) return RuneStrength{0, eGTDRemainChestHas1};
    return RaceStrength(player, rune, static_cast<_eActivityType>(RunOf(player).ucActivity));
}

// Adds the strength as a coloured paragraph below the description. The placeholders are numbered,
// so the colour, given last, can stand before the text.
std::string DescribeRune(const Player& player, const Item& rune) {
    const std::string& description = rune.GetData()->getDesc();
    const auto strength = StrengthOf(player, rune);
    if (!strength) return description;
    return Format("{0}\n\n<color=#{2}>{1}</color>", description, GameTxt(strength->idText, strength->times),
                  strength->times > 0 ? "E7AB47" : "ABAAA9");
}

void HurtByFallingRock(Player& player) {
    for (uint32_t i = 0; i < kTeamSlots; ++i) {
        // An empty place gives null, and so does a member that is not a Molin; both are skipped.
        auto* hero = dynamic_cast<Molin*>(player.GetTeamMemberByIdx(i));
        if (!hero || hero->GetInfo()->isAdventureDead()) continue;
        const auto hp = static_cast<int32_t>(hero->GetHp());
        // The blow is a share of maximum HP. With 1000 at most and a share of 0.25 it is 250: a
        // hero with 500 HP keeps 250, one with 200 is left with 1, and one with exactly 250 falls.
        const int32_t damage =
            FloatToInt(Tables()->GetMapLevelConfig()->fKingdomFoundDamageRP * static_cast<float>(hero->GetMaxHp()));
        // Only a blow of exactly the HP left kills.
        hero->AddHp(-(damage > hp ? std::max(hp - 1, 0) : damage), nullptr);
    }
    // Saved once, after the whole team has been hit, and before the check whether anyone is left.
    player.SaveAdventureTeamHP(true);
    Audio()->Play(AudioEffect, "trap");
    Gui()->GetNolveWnd()->ShowHPWarning(kHpWarningSeconds);
    if (player.isAdventureTeamerAllDead())
        Gui()->ShowWnd(eUIAdventureResultType, eResultAllDead);
    else
        Gui()->ShowTips(GameTxt(eGTDKingMineDamageTip), Color::Red());
}

}  // namespace

void guiMapBlockEvent::OnCreate() {
    InitRichInfo();
    OnClick("", [this] { OnClickClose2(); });
    const auto close = [this] { OnClickClose(); };

    _tfNextLevel = BindPanel("Image (NextLevel)", close);
    OnClick("Image(Context)/Image (NextLevel)/Grid (Buttons)/Button (Ok)", [this] { OnClickNextLevel(kGoOn); });
    OnClick("Image(Context)/Image (NextLevel)/Grid (Buttons)/Button (Back)", [this] { OnClickNextLevel(kGoBack); });

    // Not bound through BindPanel like the others, so this panel gets no closing button: a rune
    // has to be chosen.
    _tfSelectRune = Require("Image(Context)/Image (SelectRune)");
    _arrRuneCards = RequireAll(_tfSelectRune, "Image (op)/Image ({0})", kRuneChoices);
    for (uint32_t i = 0; i < kRuneChoices; ++i) {
        // Choosing takes two taps: the card only marks the rune, and the button inside it
        // confirms.
        ResetButton(_arrRuneCards[i]->Require<Button>(), [this, i] { OnClickSelectRune(i); });
        ResetButton(_arrRuneCards[i]->Require<Button>("Button (select)"), [this, i] { OnClickSelectRuneConfirm(i); });
    }

    _tfShrine = BindPanel("Image (Shrine)", close);
    _arrShrineOptions = RequireAll<Text>(_tfShrine, "Image (op)/TextMeshPro Text ({0})", kShrineOptions);
    for (uint32_t i = 0; i < kShrineOptions; ++i)
        ResetButton(_arrShrineOptions[i]->GetNode()->Require<Button>(), [this, i] { OnClickShrineOption(i); });

    _tfKingMine = BindPanel("Image (KingMine)", close);
    OnClick("Image(Context)/Image (KingMine)/Image (op)/TextMeshPro Text (0)", [this] { OnClickKingMineLeave(); });
    OnClick("Image(Context)/Image (KingMine)/Image (op)/TextMeshPro Text (1)", [this] { OnClickKingMineSearch(); });

    // Closing the letter also finishes its block, unlike the plain close of the other panels.
    _tfLetter = BindPanel("Image (Letter)", [this] { OnClickCloseLetter(); });
    BindShops();
}

// Takes the name relative to the window's context node and expects the closing button at the same
// place in each panel.
Node* guiMapBlockEvent::BindPanel(std::string_view name, std::function<void()> close) {
    Node* panel = Require("Image(Context)")->Require(name);
    ResetButton(panel->Require<Button>("Image(BG)/Button"), std::move(close));
    return panel;
}

void guiMapBlockEvent::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    _idCampCurrentSelectHero = _idCampCurrentSelectNewHero = 0;
    OnClickASROClose();
    // The count of searches survives reopening the same block, so leaving and coming back does not
    // reset the danger. Another block starts from zero.
    if (nData2 != _xBlock || nData3 != _yBlock) _idxKingMineTimes = 0;
    _currentBlockFuncType = nData1;
    _xBlock = nData2;
    _yBlock = nData3;
    // One past the last card, which means that none is marked.
    _idxSelectRune = kRuneChoices;

    const GameMap* map = App()->GetGameMap();
    const bool guided = nData1 == eBFTNextLevel && map && map->GetCopymapInfo()->ucActivity == eActivityTypeAbyssLand &&
                        map->GetMapLevel() >= 1 && map->GetMapLevel() <= kLastGuidedLevel;
    // These kinds cannot be dismissed by the tap that leads to OnClickClose2. For the guided exit
    // the panel's own closing button is disabled as well.
    const bool needsAnswer = guided || nData1 == kBlockEventRuneChoice || nData1 == eBFTDeveloperLetter;
    Require<Button>("")->SetInteractable(!needsAnswer);
    _tfNextLevel->Require<Button>("Image(BG)/Button")->SetInteractable(!guided);
    _uShowTime = Kernel()->GetServerTime();
    UpdateUIInfo();

    // These kinds have no panel in PanelOfKind, so the window would stand empty; it logs an error
    // and closes.
    if (nData1 == eBFTNPC1 || nData1 == eBFTNPC2) {
        Log::Error("未定义NPC");
        OnClickClose();
    }
}

void guiMapBlockEvent::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    _idCampForItemShopData = 0;
    GameMap* map = App()->GetGameMap();
    // The exchange stands first in the condition so that the kind is reset even when there is no
    // map. Only a closed trader dialog starts the trader's rest.
    if (std::exchange(_currentBlockFuncType, 0) == eBFTTrader && map) map->SetTraderCoolTime(kTraderRest);
}

// The adventure shop borrows the camp's panel while _idCampForItemShopData is set; Hide clears it.
// An unknown kind gives null, which leaves all panels hidden.
Node* guiMapBlockEvent::PanelOfKind() const {
    switch (_currentBlockFuncType) {
        case kBlockEventRuneChoice: return _tfSelectRune;
        case eBFTNextLevel: return _tfNextLevel;
        case eBFTTrader: return _tfTrader;
        case eBFTDeveloperLetter: return _tfLetter;
        case eBFTCamp: return _tfCamp;
        case eBFTShrine: return _tfShrine;
        case eBFTKingMine: return _tfKingMine;
        case kBlockEventAdventureShop: return _idCampForItemShopData != 0 ? _tfCamp : _tfAdventureShop;
        default: return nullptr;
    }
}

void guiMapBlockEvent::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    const Node* shown = PanelOfKind();
    for (Node* panel :
         {_tfNextLevel, _tfSelectRune, _tfTrader, _tfAdventureShop, _tfCamp, _tfShrine, _tfKingMine, _tfLetter})
        panel->SetActive(panel == shown);
    // The balance of trader coins is of use in the two shops alone, so its frame is hidden
    // elsewhere.
    SetShown(_arrMoneys[eMoneyTraderCoin]->GetNode()->Parent(), shown == _tfTrader || shown == _tfAdventureShop);

    if (shown == _tfNextLevel) UpdateNextLevelUIInfo();
    if (shown == _tfSelectRune) UpdateSelectRuneUIInfo();
    if (shown == _tfTrader) UpdateTraderUIInfo();
    if (shown == _tfAdventureShop) UpdateAdventureShopUIInfo();
    if (shown == _tfCamp) UpdateCampUIInfo();
    if (shown == _tfShrine) UpdateShrineUIInfo();
}

// Keeps a tap meant for the map from closing a dialog that has just appeared. Opened at server
// time 100, it ignores a tap at 100 and closes at 101; players past the novice levels are not held
// up.
void guiMapBlockEvent::OnClickClose2() {
    const Player* player = LocalPlayer();
    if (Kernel()->GetServerTime() > _uShowTime || (player && player->GetMaxMapLev() > kLastNoviceLevel)) OnClickClose();
}

// Passes LocalPlayer() on as it is, so callers must make sure that there is a player.
void guiMapBlockEvent::Report(uint32_t action, uint32_t uData1, uint32_t uData2) const {
    Net()->Request_CopymapAction(LocalPlayer(), true, action, uData1, uData2, 0, 0, 0, _xBlock, _yBlock);
}

void guiMapBlockEvent::ClearFuncBlock() {
    const GameMap* map = App()->GetGameMap();
    if (GameMapBlock* block = map ? map->GetGameMapBlock(_xBlock, _yBlock) : nullptr) block->ClearFuncBlock();
}

// Does not wait for the server: the block vanishes locally as soon as the request is out. Closing
// comes last, while the position is still needed by the two steps before it.
void guiMapBlockEvent::FinishBlock(uint32_t uData1, uint32_t uData2) {
    Report(eCABlockClear, uData1, uData2);
    ClearFuncBlock();
    OnClickClose();
}

// Exactly one of the two buttons is shown: onward while the next level belongs to the same stage,
// back when the stage ends here.
void guiMapBlockEvent::UpdateNextLevelUIInfo() {
    const Player* player = LocalPlayer();
    if (!player) return;
    const bool goesOn = StageGoesOn(RunOf(*player));
    SetShown(_tfNextLevel, "Grid (Buttons)/Button (Ok)", goesOn);
    SetShown(_tfNextLevel, "Grid (Buttons)/Button (Back)", !goesOn);
}

// The block is reported but not cleared on the local map, unlike in FinishBlock. A flag other than
// the two choices sends nothing.
void guiMapBlockEvent::OnClickNextLevel(int32_t uFlag) {
    if (!LocalPlayer()) return;
    if (uFlag == kGoOn || uFlag == kGoBack) {
        Report(eCABlockClear, uFlag);
        OnClickClose();
    }
    Audio()->Play(AudioEffect, "chuansong");
}

void guiMapBlockEvent::UpdateSelectRuneUIInfo() {
    const Player* player = LocalPlayer();
    if (!player || !App()->GetGameMap()) return;
    for (uint32_t i = 0; i < kRuneChoices; ++i) {
        Node* card = _arrRuneCards[i];
        // A slot of the run's choices that yields no item hides its card, so fewer runes than
        // cards can be on offer.
        const auto rune = Item::ForDisplay(RunOf(*player).arrCurrentCopymapRuneSelect[i]);
        card->SetActive(rune != nullptr);
        if (!rune) continue;
        UpdateItemSlot(card->Require<Button>("ItemSlot118"), rune.get());
        SetShown(card, "Image (select)", i == _idxSelectRune);
        SetShown(card, "Button (select)", i == _idxSelectRune);
        Text* name = card->Require<Text>("TextMeshPro Text(name)");
        name->SetText(rune->GetData()->getName());
        name->SetColor(GetItemQualityColor(rune->GetData()->_uQualityLev));
        SetText(card, "TextMeshPro Text(desc)", DescribeRune(*player, *rune));
    }
}

void guiMapBlockEvent::OnClickSelectRune(uint32_t idx) {
    _idxSelectRune = idx;
    UpdateUIInfo();
}

// Sends both the card's index and the rune's id. A choice without a row in the item table sends
// nothing and leaves the dialog open.
void guiMapBlockEvent::OnClickSelectRuneConfirm(uint32_t idx) {
    const Player* player = LocalPlayer();
    if (!player || !App()->GetGameMap() || idx >= kRuneChoices) return;
    const ItemData* rune = Tables()->GetItemConfig()->GetItemData(RunOf(*player).arrCurrentCopymapRuneSelect[idx]);
    if (!rune) return;
    Report(eCASelectRune, idx, rune->_id);
    OnClickClose();
    if (player->GetMaxMapLev() != kFirstRuneLevel) return;
    Gui()->GetScreenTip()->PlayCollectEffect("Collect3", _arrRuneCards[idx]->Require("ItemSlot118")->Position(),
                                             Gui()->GetNolveWnd()->GetRuneTipPosition(), 1, rune->GetIcon());
}

// Remembers the ids in the order shown, so that a tap on option n revives entry n - 1 even if the
// dead have changed since. With two dead heroes, options 1 and 2 appear and 3 and 4 are hidden.
void guiMapBlockEvent::UpdateShrineUIInfo() {
    const Player* player = LocalPlayer();
    if (!player) return;
    const std::vector<Molin*> dead = DeadRunHeroes(*player);
    _listShrineDead.clear();
    for (const Molin* hero : dead) _listShrineDead.push_back(hero->GetId());
    for (size_t option = 1; option < kShrineOptions; ++option) {
        SetShown(_arrShrineOptions[option], option <= dead.size());
        if (option <= dead.size()) FormatFill(_arrShrineOptions[option], dead[option - 1]->GetName());
    }
}

// The effect is applied to the local team first and then reported with the option and the revived
// hero's id, which is 0 when the whole team was helped.
void guiMapBlockEvent::OnClickShrineOption(uint32_t idx) {
    Player* player = LocalPlayer();
    if (!player) return;
    uint32_t idRevived = 0;
    if (idx == 0) {
        player->AdventureTeamAddHP(1);
    } else if (idx <= _listShrineDead.size()) {
        idRevived = _listShrineDead[idx - 1];
        player->AdventureReliveMolin(idRevived);
    }
    Audio()->Play(AudioUI, "ui_shrine");
    player->SetGameActivity(static_cast<_eActivityType>(RunOf(*player).ucActivity));
    FinishBlock(idx, idRevived);
}

// Each search reads the next entry of the danger list as a chance in percent. With entries 60 and
// 30, the first search brings down rocks on a draw below 60 and the second on one below 30; from
// the third on the search succeeds. Falling rocks leave the block in place, so the player can
// search again.
void guiMapBlockEvent::OnClickKingMineSearch() {
    Player* player = LocalPlayer();
    if (!player) return;
    const auto& dangers = Tables()->GetMapLevelConfig()->arrKingdomFoundDamageRP;
    const uint32_t search = _idxKingMineTimes++;
    if (search < dangers.size() && static_cast<uint32_t>(GobalFun::GetRandom(0, 100)) < dangers[search])
        HurtByFallingRock(*player);
    else
        FinishBlock();
}

void guiMapBlockEvent::OnClickCloseLetter() {
    // Tells the server that the letter was read by clearing its block, with both values left at
    // their defaults.
    if (LocalPlayer()) FinishBlock();
}

}  // namespace tarnvale
