// The own side's hand and energy on the battle screen.

#include "data/tables/GameDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/guiBattle.h"
#include "ui/battle/uiEnergyBar.h"
#include "ui/battle/uiSkillCard.h"
#include "ui/framework/tutorial/guiHelp.h"

namespace tarnvale {
namespace {

// Besides the number of slots, this is the hand size from which UpdateEnergy calls the hand full.
constexpr uint32_t kCardSlots = 7;
constexpr uint32_t kEnergyMarks = 6;
constexpr uint32_t kLastLevelWithoutDescriptions = 4;
constexpr const char* kDescription = "Battle/Image (skilldesc)";
constexpr const char* kDescriptionTimer = "AutoCloseSkillDesc";
constexpr float kDescriptionTime = 5;

}  // namespace

void guiBattle::BindCards() {
    _arrBattleSkillCard = RequireAll<uiSkillCard>(_tfBattle, "SkillCards/SkillCard ({0})", kCardSlots);
    _imgNextCardBar = _tfBattle->Require<Image>("Image (skillpool)/Image (next)/Bar");
    OnClick(kDescription, [this] { OnClickCloseSkillDesc(); });
}

void guiBattle::ClearCards() {
    for (uiSkillCard* slot : _arrBattleSkillCard) {
        // Hiding is what frees a slot, since SlotFor looks for one that is not shown. The info is
        // dropped too, so that a search by card id no longer finds the slot.
        SetShown(slot, false);
        slot->SetInfo(nullptr, true, true);
    }
}

void guiBattle::OnLeaveBattleScene() {
    // The description lies outside the slots and would stay open after the fight.
    OnClickCloseSkillDesc();
    for (uiSkillCard* slot : _arrBattleSkillCard) {
        SetShown(slot, false);
        slot->Clear();
    }
}

// --- The hand

void guiBattle::UpdateSkillCardInfo() {
    const Player* player = LocalPlayer();
    if (!player) return;
    // The first of three passes frees the slots whose cards have left the hand. It must come
    // before the dealing below, which needs those free slots.
    for (uiSkillCard* slot : _arrBattleSkillCard) {
        const SkillCardInfo* card = slot->GetCardInfo();
        if (!IsShown(slot) || (card && player->GetSkillCardInfo(card->id))) continue;
        SetShown(slot, false);
        slot->SetInfo(nullptr, true, true);
    }
    int position = 0;
    for (uint32_t i = 0; i < player->GetSkillCardAmount(); ++i) {
        // Sibling order sets the order on screen, so cards follow the hand whichever slot they sit
        // in. A card without a free slot takes no position.
        if (uiSkillCard* slot = SlotFor(player->GetSkillCardInfoByIdx(i))) slot->GetNode()->SetSiblingIndex(position++);
    }
    for (uiSkillCard* slot : _arrBattleSkillCard) {
        // Free slots go behind the dealt ones: a hand of three takes positions 0 to 2, and the
        // other four slots take 3 to 6.
        if (!IsShown(slot)) slot->GetNode()->SetSiblingIndex(position++);
    }
}

/// The slot that shows the card, or a free one into which it is dealt; null while all are taken.
uiSkillCard* guiBattle::SlotFor(SkillCardInfo* card) {
    // For a card not yet dealt the position is kNoCardSlot, far beyond the slots, so
    // GetSkillCardUI gives null and the search for a free slot begins.
    if (uiSkillCard* slot = GetSkillCardUI(GetSkillCardPositionById(card->id))) return slot;
    const auto free = std::ranges::find_if(_arrBattleSkillCard, [](const uiSkillCard* slot) { return !IsShown(slot); });
    if (free == _arrBattleSkillCard.end()) return nullptr;
    uiSkillCard* slot = *free;
    // Showing the slot marks it as taken, so the next card of the same pass gets another one.
    SetShown(slot, true);
    slot->SetInfo(card, true, true);
    if (card->IsKOCard()) {
        slot->ShowKOSpawnEffect();
    } else {
        // An ordinary card comes in from a point near the bottom of the screen, while a KO card
        // has its own effect on the spot.
        slot->ShowGetCards(uiSkillCard::FromBottomCentre(-384, 85));
    }
    return slot;
}

int32_t guiBattle::GetSkillCardPositionById(uint32_t idCard) const {
    for (int32_t i = 0; i < std::ssize(_arrBattleSkillCard); ++i) {
        const SkillCardInfo* card = _arrBattleSkillCard[i]->GetCardInfo();
        if (card && card->id == idCard) return i;
    }
    return kNoCardSlot;
}

uiSkillCard* guiBattle::GetSkillCardUI(uint32_t idx) const {
    // The bounds check is part of the lookup: callers pass on kNoCardSlot unchecked and get null.
    return idx < _arrBattleSkillCard.size() ? _arrBattleSkillCard[idx] : nullptr;
}

void guiBattle::OnClickUseSkillCard(SkillCardInfo* card, bool bForceLearn) {
    Player* player = LocalPlayer();
    if (!player || !card) return;
    // In the second fight the tutorial plays the cards.
    if (player->GetMaxMapLev() == 1 && !bForceLearn && !Gui()->GetHelpWnd()->IsFinishHelpEvent(eHMELevel2)) return;

    const uint32_t id = card->id;  // Playing the card may free it.
    const SkillCardList& hand = player->_listSkillCardInfo;
    // UseSkillCard wants a place in the hand, which can differ from the slot's index, so the card
    // is looked up by id. If it is gone or refused, the display stays as it is.
    const auto held = std::ranges::find(hand, id, &SkillCardInfo::id);
    if (held == hand.end() || !player->UseSkillCard(static_cast<uint32_t>(held - hand.begin()), false, false)) return;

    OnClickCloseSkillDesc();
    // The search uses the saved id, and the slot may already have been freed while the card was
    // played, hence the null check.
    if (uiSkillCard* slot = GetSkillCardUI(GetSkillCardPositionById(id))) {
        slot->ShowUseEffect();
        SetShown(slot, false);
    }
    // The remaining cards close up, and a card that found no slot before can now take the free
    // one.
    UpdateSkillCardInfo();
}

// --- A card's description

void guiBattle::ShowSkillDesc(SkillCardInfo* card) {
    const Player* player = LocalPlayer();
    // Descriptions open from campaign level 5 on.
    if (!card || !player || player->GetMaxMapLev() <= kLastLevelWithoutDescriptions) return;
    const Molin* hero = player->GetMolin(card->idMolin);
    if (!hero) return;
    // A KO card names no active skill, so its id comes from the hero directly; other cards are
    // resolved by the hero from the card itself.
    const uint32_t idSkill = card->IsKOCard() ? hero->GetKOSkillId() : hero->GetActiveSkillRealId(card);
    const SkillData* skill = Tables()->GetSkillConfig()->GetSkillData(idSkill);
    if (!skill) return;

    Node* panel = Require(kDescription);
    SetShown(panel, true);
    panel->Require<uiSkillCard>("SkillCard (0)")->SetInfo(card, false, false);
    SetText(panel, "Text(Name)", skill->getName());
    SetText(panel, "Text(Desc)", skill->getDesc());
    PlayTransformPopAniamtion(panel);
    // A timer left from an earlier card would close this description too soon. Opened 4 seconds
    // after the first, the second would last only 1 second instead of 5.
    CancelInvoke(kDescriptionTimer);
    Invoke(kDescriptionTimer, kDescriptionTime, [this] { AutoCloseSkillDesc(); });
}

void guiBattle::OnClickCloseSkillDesc() {
    SetShown(Require(kDescription), false);
}

// --- Energy

void guiBattle::UpdateEnergy(const Player& player) {
    const uint32_t level = player.GetMaxMapLev();
    // The reminder to play a card is limited to levels 2 to 9 and needs a full hand of seven.
    const bool handFull = level >= 2 && level <= kLastGuidedLevel && player.GetSkillCardAmount() >= kCardSlots;
    const bool taught = Gui()->GetHelpWnd()->IsAt(eHMELevel1, eHelpLevel1CardPoolTip);
    // The tip serves two cases, a full hand and a tutorial step, but the pointing hand belongs to
    // the first alone.
    SetShown(_tfBattle, "Image (usecardtip)", handFull || taught);
    SetShown(_tfBattle, "Image (usecardtip)/Image (hand)", handFull);

    // This must come before the bar is filled: on a change of race it empties the bar, which
    // FillTo then raises to the current energy.
    UpdateEnergyRace(player.GetLastRaceCard());
    const Node* pool = _tfBattle->Require("Image (kopool)");
    // The lower bound of 1 keeps a table value of zero from causing a division by zero.
    const uint32_t full = std::max(Tables()->GetGameConfig()->_uKOSkillEnergy, 1u);
    pool->Require<uiEnergyBar>("Bar")->FillTo(static_cast<float>(player.GetEnergy()) / static_cast<float>(full));
    // At most one mark is lit, the one whose index equals the value; a value of 6 or more lights
    // none.
    for (uint32_t i = 0; i < kEnergyMarks; ++i)
        SetShown(pool, Format("Button(base)/Image ({0})", i), i == player.GetCardGetEnergy());
}

void guiBattle::UpdateEnergyRace(_eRaceType race) {
    Image* crest = _tfBattle->Require<Image>("Image (kopool)/Image (race)");
    Node* flash = crest->GetNode()->Require("Image");
    const Sprite* picture = race != eRaceUnknow ? guiManager::GetRaceImg(race, 1) : nullptr;
    // The crest's present picture is the only memory of the last race. This has to be worked out
    // before the crest is shown, or a crest that was hidden would not count as changed.
    const bool changed = race != eRaceUnknow && (!IsShown(crest) || crest->GetSprite() != picture);
    SetShown(crest, race != eRaceUnknow);
    SetShown(flash, changed);
    // Redraws with the same race end here, so the bar is not emptied again and the flash not
    // restarted.
    if (!changed) return;

    crest->SetSprite(picture);
    _tfBattle->Require<Image>("Image (kopool)/Bar")->SetFillAmount(0);
    SetSprite(flash, "", guiManager::GetRaceImg(race, 2));
    // The flash starts invisible, fades in, holds for 0.2 seconds and fades out, half a second in
    // all.
    flash->Require<Image>()->SetAlpha(0);
    Tween::KillAll(flash);
    Tween::Sequence(flash).Append(Tween::Fade(flash, 1, 0.15f)).Wait(0.2f).Append(Tween::Fade(flash, 0, 0.15f));
}

void guiBattle::UpdateNextCardBar(const Player& player) {
    const double period = Tables()->GetGameConfig()->_fOneSkillCardTime;
    // The bar shows time elapsed: with a period of 4 and 1 left it stands at 0.75. A period of
    // zero shows it full instead of dividing by it.
    _imgNextCardBar->SetFillAmount(period > 0 ? static_cast<float>(1 - player.GetNextSkillCardLeaveTime() / period)
                                              : 1);
}

}  // namespace tarnvale
