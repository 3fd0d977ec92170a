/*
 * Draws the hero detail window and routes its clicks. Show takes an owned hero's id, while
 * ShowHeroInfo takes a hero directly and turns the window view-only; both end in UpdateUIInfo,
 * which recalculates the hero's attributes before UpdateMolinInfo redraws the parts.
 * GetCurrentSelectMolin settles which hero is meant for redraws and clicks alike, and
 * isCanUpgradeMode settles whether it may be changed. OnCreate has to run first, since it fetches
 * the nodes the other methods draw on. The model and its talk timer carry on between redraws until
 * Hide clears the stage.
 */
#include "ui/heroes/guiHeroInfo.h"

#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/StrengthenConfig.h"
#include "map/screens/guiNolve.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/heroes/HeroDisplay.h"
#include "ui/heroes/guiAttrInfo.h"
#include "ui/heroes/guiHeroList.h"
#include "ui/heroes/guiIntroduction.h"
#include "ui/items/guiItemDesc.h"

namespace tarnvale {

namespace {

const WindowClass<guiHeroInfo> kWindow("layouts/heroes/HeroInfo");

/// How the item windows are told which kind of slot is meant.
enum WornKind : int32_t { kRelic = 0, kEquipment = 1 };

constexpr int32_t kShownAttributes = 6;
constexpr uint32_t kLowestStrengthenedQuality = 2;
constexpr uint32_t kMoneyRefreshFrames = 10;
constexpr float kRollSeconds = 0.5f;
constexpr float kTalkSeconds = 30;
constexpr float kFlashSeconds = 6;
constexpr Vec3 kModelPlace{-0.85f, -1, 4};

/// The strengthen experience that the player's black coins and spare equipment would give.
uint64_t StrengthenExpAtHand(const Player& player) {
    const StrengthenConfig& config = *Tables()->GetStrengthenConfig();
    uint64_t experience = FloatToUInt(static_cast<float>(player.GetMoney(eMoneyBlackCoin)) * config._fBlackCoinExp);
    for (const auto& item : player.GetBackPackage()->_listItem) {
        // Only equipment of quality 0 or 1 counts as material, so a piece that CanStrengthen could
        // accept is never added to the experience meant for it.
        if (item->GetData() && item->GetData()->isEquipment() &&
            item->GetItemQualityLev() < kLowestStrengthenedQuality) {
            experience += config.QueryMaterialExpValue(item->GetItemQualityLev(), item->GetStrengthenLevel());
        }
    }
    return experience;
}

// The row is tested before it is read, because a quality and level may have no entry. A row that
// needs 0 experience also refuses. With 300 experience needed, exactly 300 at hand is enough.
bool CanStrengthen(const Item& piece, uint64_t experience) {
    const uint32_t quality = piece.GetItemQualityLev();
    const StrengthenData* row = Tables()->GetStrengthenConfig()->GetStrengthenData(quality, piece.GetStrengthenLevel());
    return row && quality >= kLowestStrengthenedQuality && row->uStrengthenExpNeed != 0 &&
           experience >= piece.GetCurrentStrengthenUpgradeNeedExp();
}

// With nothing worn the button is only hidden and keeps its old drawing, so it must not be shown
// again without a fresh UpdateItemSlotEx.
void DrawWorn(const Node* frame, Item* worn) {
    Button* slot = frame->Require<Button>("Slot");
    SetShown(slot, worn != nullptr);
    if (worn) uiGameWnd::UpdateItemSlotEx(slot, worn);
}

// Another hero's number is set at once, since rolling from one hero to the next would look like a
// gain. For the same hero, level 12 to 13 rolls over half a second, and an unchanged value is left
// alone.
void RollCounter(uiValueTo* counter, bool sameHero, uint32_t from, uint32_t to) {
    counter->SetFormatFlag(uiValueTo::kFilledFromLast);
    if (!sameHero) {
        counter->SetValue(static_cast<int32_t>(to));
    } else if (from != to) {
        counter->ValueToFromat3(static_cast<int32_t>(from), static_cast<int32_t>(to), kRollSeconds);
    }
}

}  // namespace

void guiHeroInfo::OnCreate() {
    InitRichInfo();
    // Taken before ShowHeroInfo can raise the window, so that Show can put it back.
    _homeOrder = GetNode()->SiblingIndex();
    _hero = Require("Image(Context)/Hero");
    _info = Require("Image(Context)/Info");
    _upgrade = _info->Require("Button(Upgrade)");
    _equipmentFrames = RequireAll(_hero, "Equipment ({0})", eItemEquipMax);
    _relicFrames = RequireAll(_hero, "Relic ({0})", eRelicEquipMax);
    _skills = RequireAll<Button>(_info, "Skill ({0})", kShownSkillTypes.size());

    CloseOnClick("Image(Context)/Button(Back)");
    OnClick("Image(Context)/Hero/Button (Pre)", [this] { OnclickPreHero(); });
    OnClick("Image(Context)/Hero/Button (Next)", [this] { OnClickNextHero(); });
    // The three Bind calls come after the lookups because they use the nodes, frames and skill
    // buttons found above.
    BindDetailButtons();
    BindSlots();
    BindGrowthButtons();
}

// The hero is looked up at each click and not when binding, so listeners added once in OnCreate
// still act on the right hero after Show or SwitchTo has changed it. The action is captured by
// value because the parameter is gone by the time of a click.
void guiHeroInfo::OnHeroClick(const Node* button, std::function<void(Molin&)> action) {
    button->Require<Button>()->onClick.Add([this, action] {
        if (Molin* hero = GetCurrentSelectMolin()) action(*hero);
    });
}

void guiHeroInfo::BindDetailButtons() {
    OnHeroClick(_hero->Require("Heading/Button (race)"), [](const Molin& hero) {
        Gui()->ShowWnd(eUICommonType, eCDTTextDesc, static_cast<int32_t>(RaceDescriptionId(*hero.GetData())));
    });
    OnHeroClick(_hero->Require("Heading/Button (profession)"), [](const Molin& hero) {
        Gui()->ShowWnd(eUICommonType, eCDTTextDesc, static_cast<int32_t>(ProfessionDescriptionId(*hero.GetData())));
    });
    OnHeroClick(_hero->Require("Button (hot)"), [this](const Molin&) {
        OnClickClose();
        Gui()->ShowWnd(eUIIntroductionType, guiIntroduction::kPopular);
    });
    OnHeroClick(_info->Require("Button (i)"), [](Molin& hero) {
        Gui()->ShowWnd(eUIAttrInfoType);
        Gui()->GetAttrInfoWnd()->ShowHeroInfo(&hero, true);
    });
    OnHeroClick(_info->Require("Button(Awaken)"), [this](const Molin& hero) { OnClickAwaken(hero); });
    OnHeroClick(_info->Require("Button(AdventureAvaterSet)"), [this](const Molin& hero) {
        Gui()->GetNolveWnd()->SelectExploreAvater(hero.GetId());
        // The redraw makes UpdateModeControls compare the explore avatar with this hero again and
        // set the button's disabled state.
        UpdateUIInfo();
    });
}

void guiHeroInfo::BindSlots() {
    for (size_t slot = 0; slot < _skills.size(); ++slot) {
        // The slot is captured by value, so each listener keeps its own index after the loop has
        // ended.
        OnHeroClick(_skills[slot]->GetNode(), [slot](Molin& hero) { ShowSkillDescription(hero, slot); });
    }
    // Each frame is bound under two paths, because DrawWorn hides the Slot button when nothing is
    // worn and a listener there alone would miss clicks on an empty place.
    for (const char* part : {"", "Slot"}) {
        for (int32_t slot = 0; slot < eItemEquipMax; ++slot) {
            OnHeroClick(_equipmentFrames[slot]->Require(part), [this, slot](const Molin& hero) {
                Item* piece = hero.GetEquipment(slot);
                // A worn piece can be looked at in any mode, but an empty place reacts only where
                // the hero may be changed, since its click opens the replacement window.
                if (piece || isCanUpgradeMode()) OnClickWornSlot(hero, piece, kEquipment, slot);
            });
        }
        for (int32_t slot = 0; slot < eRelicEquipMax; ++slot) {
            OnHeroClick(_relicFrames[slot]->Require(part), [this, slot](const Molin& hero) {
                if (!CheckSystemOpen(eSLockRelicEquipment, true)) return;
                OnClickWornSlot(hero, hero.GetRelicEquipment(slot), kRelic, slot);
            });
        }
    }
}

void guiHeroInfo::Show(int32_t idMolin, int32_t mode, int32_t nData3) {
    // A hero left over from ShowHeroInfo would win over the new id in GetCurrentSelectMolin, so it
    // is dropped first.
    _mShow = {};
    _idMolin = static_cast<uint32_t>(idMolin);
    _nExtData2 = mode;
    uiGameWnd::Show(idMolin, mode, nData3);
    // Undoes any raising by an earlier ShowHeroInfo.
    GetNode()->SetSiblingIndex(_homeOrder);
    Gui()->Set3DUIParams(true, 0, true);
    // Id 0 draws nothing here; ShowHeroInfo can then supply the hero and draw it.
    if (_idMolin != 0) UpdateUIInfo();
}

// Call this after Show, not before: Show clears the given hero and overwrites the mode, and
// UpdateUIInfo does nothing while the window is hidden.
void guiHeroInfo::ShowHeroInfo(Molin* hero) {
    _mShow = hero;
    _nExtData2 = kViewOnly;
    // Any window up to the player card may have opened this one, and must not cover it.
    if (const Node* card = GetNode()->Parent()->Find("Window(PlayerInfo)"); card && IsShowing()) {
        // The larger index wins, so the window is never moved down: with the card at 7, a window
        // at 4 goes to 7 and one at 9 stays.
        GetNode()->SetSiblingIndex(std::max(card->SiblingIndex(), GetNode()->SiblingIndex()));
    }
    UpdateUIInfo();
}

void guiHeroInfo::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    DestoryModelView();
    _mShow = {};
    Gui()->Set3DUIParams(false, 0, true);
    // The hero list hides the navigation frame when it opens this window, so closing brings it
    // back, except during an adventure. ShowHeroInfo has replaced the mode by then if it was used,
    // and the frame stays as it is.
    if (_nExtData2 == kFromHeroList && !App()->IsInAdventure()) Gui()->ShowWnd(eUINavFrame);
}

// A hero given directly comes before the id, which may still name a different hero because
// ShowHeroInfo leaves it alone. The result is null without a local player or when neither yields a
// hero, so callers must test it.
Molin* guiHeroInfo::GetCurrentSelectMolin() const {
    if (!LocalPlayer()) return nullptr;
    Molin* given = _mShow.AsHero();
    return given ? given : OwnedHero(_idMolin);
}

// The mode alone is not enough: even a hero opened from the list cannot be changed during an
// adventure.
bool guiHeroInfo::isCanUpgradeMode() const {
    return GetCurrentSelectMolin() && _nExtData2 != kViewOnly && !App()->IsInAdventure();
}

void guiHeroInfo::OnUpdate() {
    // Money is redrawn on every tenth frame only, while dragging has to be followed on each one.
    if (EveryNthFrame(kMoneyRefreshFrames)) UpdateRichInfo();
    _stage.TurnByDrag();
}

void guiHeroInfo::UpdateUIInfo() {
    if (!IsShowing() || !LocalPlayer()) return;
    UpdateRichInfo();
    // Recalculated first, because the counters and attribute rows below read the results.
    if (Molin* hero = GetCurrentSelectMolin()) hero->RecalaculateAttr(true);
    UpdateMolinInfo();
    UpdateHelpRedPoint();
}

void guiHeroInfo::UpdateMolinInfo() {
    Molin* hero = GetCurrentSelectMolin();
    if (!hero || !_hero) return;
    UpdateModeControls(*hero);
    UpdateUpgradeArea(*hero);
    DrawKind(_hero->Require("Heading"), *hero->GetData());
    DrawQuality(_hero->Require("Heading"), hero->GetStepLev());
    UpdateCounters(*hero);
    UpdateRelics(*hero);
    UpdateEquipment(*hero);
    UpdateAttributes(*hero);
    DrawSkills(*this, _skills, *hero);
    for (size_t slot = 0; slot < _skills.size(); ++slot) {
        SetShown(_skills[slot]->GetNode(), "Image (lock)", !hero->isSkillUnlcok(kShownSkillTypes[slot]));
    }
    UpdateModel(*hero);
}

void guiHeroInfo::UpdateModeControls(const Molin& hero) {
    const bool upgrading = isCanUpgradeMode();
    for (const char* name : {"Button (onekeyequip)", "Button (unequip)", "Button (Pre)", "Button (Next)"}) {
        SetShown(_hero, name, upgrading);
    }
    // The button names the action and not the state, so a locked hero shows Unlock.
    SetShown(_hero, "Button (Unlock)", upgrading && hero.GetInfo()->IsLock());
    SetShown(_hero, "Button (Lock)", upgrading && !hero.GetInfo()->IsLock());
    SetShown(_hero, "Button (hot)", upgrading && Kernel()->isTop10HotHero(hero.GetData()->id));

    Button* explore = _info->Require<Button>("Button(AdventureAvaterSet)");
    SetShown(explore, _nExtData2 == kFromDungeon);
    if (IsShown(explore)) SetDisabled(explore, LocalPlayer()->GetExploreAvater() == &hero);
}

void guiHeroInfo::UpdateCounters(const Molin& hero) {
    // The exchange stores the new id and yields the old one, so the comparison is with the hero
    // drawn last. The counters work alike: if power goes from 1500 to 1620, the exchange yields
    // 1500 as the start of the roll.
    const bool sameHero = std::exchange(_idLastMolin, hero.GetId()) == hero.GetId();
    const auto power = static_cast<uint32_t>(hero.GetPower());
    RollCounter(_info->Require<uiValueTo>("Power"), sameHero, std::exchange(_uLastPower, power), power);
    RollCounter(_info->Require<uiValueTo>("Level"), sameHero, std::exchange(_uLastLevel, hero.GetLevel()),
                hero.GetLevel());
}

void guiHeroInfo::UpdateRelics(Molin& hero) {
    for (int32_t slot = 0; slot < eRelicEquipMax; ++slot) {
        const Node* frame = _relicFrames[slot];
        Item* relic = hero.GetRelicEquipment(slot);
        DrawWorn(frame, relic);
        SetShown(frame, "Effect", relic != nullptr);
        SetShown(frame, "Image", relic != nullptr);
        // An empty place alone gets this mark; a better relic for a filled one is not announced
        // here.
        SetShown(frame, "new", !relic && hero.hasBetterRelicEquipment(slot));
        SetShown(frame, "Lock", !CheckSystemOpen(eSLockRelicEquipment));
    }
}

void guiHeroInfo::UpdateEquipment(const Molin& hero) {
    // Summed once, since it walks the whole backpack. Each piece is then measured against the full
    // sum: with 400 at hand, two pieces that need 300 each are both marked, though there is not
    // enough for both.
    const uint64_t experience = StrengthenExpAtHand(*LocalPlayer());
    for (uint32_t slot = 0; slot < eItemEquipMax; ++slot) {
        const Node* frame = _equipmentFrames[slot];
        Item* piece = hero.GetEquipment(slot);
        DrawWorn(frame, piece);
        SetShown(frame, "Image (up)", piece && CanStrengthen(*piece, experience));
        SetShown(frame, "Shadow", !piece);
    }
}

void guiHeroInfo::UpdateAttributes(const Molin& hero) {
    // The number serves both as the row's place in the layout and as the attribute type, so the
    // rows must keep the order of the types.
    for (int32_t type = 0; type < kShownAttributes; ++type) {
        const Node* row = _info->Require(Format("Attributes/Attribute ({0})", type));
        SetSprite(row, "icon", guiManager::GetRoleAttrIcon(type));
        SetText(row, "Name", hero.GetAttr()->GetDesc(type, true, true));
        SetText(row, "Value", hero.GetAttr()->GetDesc(type, false, false, hero.GetData()->uAttackSpeedMS, true));
    }
}

void guiHeroInfo::UpdateModel(const Molin& hero) {
    const MolinData& kind = *hero.GetData();
    // Redraws happen often, so the greeting and the talk timer start only when the stage answers
    // true.
    if (!_stage.Show(kind.szTemplate, {kModelPlace, kind.fUIScale})) return;
    _stage.Greet(kind.id);
    FlourishAndWait();
}

void guiHeroInfo::FlourishAndWait() {
    _stage.Flourish();
    // The pending call is cancelled before a new one is set, so a change of hero does not leave
    // two chains of talk running.
    CancelInvoke("DelayTalk");
    Invoke("DelayTalk", kTalkSeconds, [this] { DelayTalk(); });
}

// Each call sets up the next, giving a line about every 30 seconds. Without a model the chain ends
// here, and UpdateModel starts it afresh.
void guiHeroInfo::DelayTalk() {
    if (!_stage.Model()) return;
    _stage.SayIdleLine();
    FlourishAndWait();
}

void guiHeroInfo::ShowAttrUpgradeFlash() {
    if (!_info) return;
    // A second upgrade restarts the countdown: flashes asked for at 0 and 4 seconds end at 10 and
    // not at 6.
    CancelInvoke("HideAttrUpgradeFlash");
    Invoke("HideAttrUpgradeFlash", kFlashSeconds, [this] { HideAttrUpgradeFlash(); });
    SetShown(_info, "Button (iflash)", true);
}

void guiHeroInfo::HideAttrUpgradeFlash() {
    if (_info) SetShown(_info, "Button (iflash)", false);
}

void guiHeroInfo::OnclickPreHero() {
    const guiHeroList& list = *Gui()->GetHeroListWnd();
    const int32_t position = list.GetMolinFilterIndex(_idMolin);
    // Steps back with a wrap: among 12 heroes, position 5 leads to 4 and position 0 to 11.
    SwitchTo((position == 0 ? list.GetMolinFilterAmount() : position) - 1);
}

void guiHeroInfo::OnClickNextHero() {
    const guiHeroList& list = *Gui()->GetHeroListWnd();
    const int32_t next = list.GetMolinFilterIndex(_idMolin) + 1;
    // Wraps the other way: after position 11 of 12, next is 12, which is out of range, so 0 is
    // used.
    SwitchTo(next < list.GetMolinFilterAmount() ? next : 0);
}

void guiHeroInfo::SwitchTo(int32_t position) {
    Molin* hero = Gui()->GetHeroListWnd()->GetMolinFilter(position);
    if (!hero) return;
    _idMolin = hero->GetId();
    // Both fields must change: the given hero decides what is drawn, and the id is what the next
    // step looks up in the list.
    _mShow = hero;
    UpdateUIInfo();
    PlaySwitchHeroUI();
}

void guiHeroInfo::PlaySwitchHeroUI() {
    for (Node* frame : _equipmentFrames) PlayTransformPopAniamtion(frame);
    for (Node* frame : _relicFrames) PlayTransformPopAniamtion(frame);
    for (const Button* skill : _skills) PlayTransformPopAniamtion(skill->GetNode());
}

void guiHeroInfo::OnClickWornSlot(const Molin& hero, Item* worn, int32_t kind, int32_t slot) {
    const auto idHero = static_cast<int32_t>(hero.GetId());
    // Nothing worn means there is nothing to describe, so the choice of a replacement opens
    // directly.
    if (!worn) return Gui()->ShowWnd(eUIEquipmentReplaceType, idHero, kind, slot);
    DescribeItem(worn, _eType, idHero, kind, slot);
}

void guiHeroInfo::OnClickAwaken(const Molin& hero) {
    if (Gui()->IsWndShow(eUISelectTeamType)) return;
    const auto idHero = static_cast<int32_t>(hero.GetId());
    // Closing comes before the calls that hide windows, because Hide can show the navigation frame
    // again. The id was copied beforehand so that nothing after this needs the hero.
    OnClickClose();
    // The hero list would feed the marks of the awakening grid, so it goes before that is drawn.
    Gui()->HideWnd(eUINavFrame);
    Gui()->HideWnd(eUIHeroListType);
    Gui()->ShowWnd(eUIHeroAwakenType, idHero);
}

}  // namespace tarnvale
