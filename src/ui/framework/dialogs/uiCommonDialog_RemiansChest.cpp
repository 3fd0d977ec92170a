/*
 * Draws the three cards of a chest, scores each one and sends the player's choice to the server.
 * Show selects the first card, and the redraw this causes may move the selection to the best
 * score. A tap on a card only changes the selection and redraws, while the button inside the card
 * confirms. The offered ids are read from the run's data each time, so the dialog keeps no copy of
 * them.
 */
#include "ui/framework/dialogs/uiCommonDialog_RemiansChest.h"

#include "battle/VirtualMolin.h"
#include "data/GameTextIds.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "map/screens/RunRules.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

constexpr uint32_t kCards = 3;
/// At this campaign level the tutorial wants the first card; above the other, the best card is marked.
constexpr uint32_t kGuidedLevel = 2;
constexpr uint32_t kLastLevelWithoutAdvice = 5;

const LayoutComponent<uiCommonDialog_RemiansChest> kComponent("uiCommonDialog_RemiansChest");

// Tries the stacked strength first, then two conditions that depend on the caster, and last the
// strength by race. A strength of 0 times means no gain at present, while an empty result means
// that no strength can be stated; DrawCard scores the two differently.
std::optional<RuneStrength> StrengthOf(const Player& player, const Item& item) {
    if (const auto stacked = StackedStrength(player, item)) return stacked;
    const uint32_t condition = item.GetData()->_effectCondition;
    const bool hasCaster = player.GetVirtualMolin() != nullptr;
    if (condition == eRRLECUseSkillLevel2 && hasCaster) return RuneStrength{0, eGTDRemainChestHas1};
    if (condition == eRRLECHumanRaceKOKill && !hasCaster) return std::nullopt;
    return RaceStrength(player, item, eActivityTypeCampaign);
}

bool AimsAtEnemies(uint32_t target) {
    return target == eRRLETTEnemyMaxAttackVal || target == eRRLETTEnemyTeamerAll || target == eRRLETTEnemyFrontStand ||
           target == eRRLETTEnemyBackStand;
}

void NameTargets(const Node* card, uint32_t target) {
    SetShown(card, "Image (tagtype)", false);
    SetShown(card, "TextMeshPro Text(tagtype)", true);
    // The text is found by adding the target's number to the first id, so the texts must stand in
    // the order of the targets.
    SetText(card, "TextMeshPro Text(tagtype)", GameTxt(eGTRemainsTagType0 + target));
}

/// Shows the heroes that would gain from a remains, or else says in words whom it acts on.
void DrawTargets(const Node* card, const Player& player, const ItemData& row, bool idle) {
    // This effect is described as acting on the whole enemy team, whatever target its row names.
    if (row._effectType == eRRLEFRaceRestrainAddon) return NameTargets(card, eRRLETTEnemyTeamerAll);
    if (AimsAtEnemies(row._effectTarget)) return NameTargets(card, row._effectTarget);
    const VirtualMolin* caster = player.GetVirtualMolin();
    if (!caster) return;
    const auto kind = static_cast<_eRemainsRuneLikeEffectTargetType>(row._effectTarget);
    // A conditional target is looked up as the whole own team. If no hero is found, the words
    // still come from the row's own target.
    const auto heroes =
        caster->GetRemainsRuneTargets(kind == eRRLETTConditionSelf ? eRRLETTSelfTeamerAll : kind, nullptr);
    if (heroes.empty()) return NameTargets(card, row._effectTarget);

    SetShown(card, "TextMeshPro Text(tagtype)", false);
    SetShown(card, "Image (tagtype)", true);
    const std::vector<Node*> cells = RequireAll(card, "Image (tagtype)/Cell ({0})", kTeamSlots);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells without a hero are switched off, since the card may have shown more heroes before.
        cells[i]->SetActive(i < heroes.size());
        if (i >= heroes.size()) continue;
        SetSprite(cells[i], "Image", heroes[i]->GetData()->GetIcon());
        SetSprite(cells[i], "Image (quality)", guiManager::GetHeroSlotQualityBG(heroes[i]->GetStepLev(), 0));
        // Grey heroes mark a remains whose strength is 0 times.
        SetGray(cells[i], idle);
    }
}

}  // namespace

void uiCommonDialog_RemiansChest::OnCreate() {
    _txtRemainsTip = Require<Text>("Image(Context)/TextMeshPro Text");
    _arrCards = RequireAll(GetNode(), "Image(Context)/Image (op)/Image ({0})", kCards);
    for (uint32_t i = 0; i < kCards; ++i) {
        ResetButton(_arrCards[i]->Require<Button>(), [this, i] { OnClickSelectRemains(i); });
        ResetButton(_arrCards[i]->Require<Button>("Button (select)"), [this, i] { OnClickSelectRemainsConfirm(i); });
    }
}

void uiCommonDialog_RemiansChest::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiCommonDialog::Show(nData1, nData2, nData3);
    const Player* player = LocalPlayer();
    // At the guided level the flag stays off, which leaves the first card selected for the
    // tutorial.
    _bFirstTimeUpdate = !player || player->GetMaxMapLev() != kGuidedLevel;
    // Must follow the flag, because the redraw inside this call uses it up.
    OnClickSelectRemains(0);
}

void uiCommonDialog_RemiansChest::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!player) return;
    FormatFill(_txtRemainsTip, Tables()->GetMapLevelConfig()->uRemainsChestCost);
    std::array<uint32_t, kCards> scores{};
    for (uint32_t i = 0; i < kCards; ++i)
        scores[i] = DrawCard(_arrCards[i], *player, RunOf(*player).arrCurrentCopymapRemainsSelect[i]);
    // The first of equal scores wins: 20, 30 and 30 pick the second card, and three zeros the
    // first.
    const auto best = static_cast<uint32_t>(std::ranges::max_element(scores) - scores.begin());
    // The exchange clears the flag, so later redraws keep the card the player tapped.
    if (std::exchange(_bFirstTimeUpdate, false)) _idxSelectRemains = best;

    for (uint32_t i = 0; i < kCards; ++i) {
        SetShown(_arrCards[i], "Image (select)", i == _idxSelectRemains);
        SetShown(_arrCards[i], "Button (select)", i == _idxSelectRemains);
        SetShown(_arrCards[i], "Image (notselect)", i != _idxSelectRemains);
        // The mark appears from level 6 on and stays on the best card even when another is
        // selected.
        SetShown(_arrCards[i], "Image (best)", i == best && player->GetMaxMapLev() > kLastLevelWithoutAdvice);
    }
}

// Fills one card and returns the score by which UpdateUIInfo compares it with the others.
uint32_t uiCommonDialog_RemiansChest::DrawCard(const Node* card, const Player& player, uint32_t idData) {
    const auto item = Item::ForDisplay(idData);
    UpdateItemSlot(card->Require<Button>("ItemSlot118"), item.get());
    SetShown(card, "ItemSlot118/Overlay", false);
    if (!item) {
        // An offer the tables do not know is an empty card that can still be chosen.
        SetText(card, "TextMeshPro Text(name)", "");
        SetText(card, "TextMeshPro Text(desc)", "");
        SetShown(card, "TextMeshPro Text(tagtype)", false);
        SetShown(card, "Image (tagtype)", false);
        return 0;
    }

    const ItemData& row = *item->GetData();
    Text* name = card->Require<Text>("TextMeshPro Text(name)");
    name->SetText(row.getName());
    name->SetColor(GetItemQualityColor(row._uQualityLev));
    const auto strength = StrengthOf(player, *item);
    // The colour is argument 2 but stands before argument 1 in the text, so the order of the
    // arguments matters. Without a strength the plain description is shown.
    SetText(card, "TextMeshPro Text(desc)",
            strength ? Format("{0}<color=#{2}>({1})</color>", row.getDesc(), GameTxt(strength->idText, strength->times),
                              "8A3D1A")
                     : row.getDesc());
    DrawTargets(card, player, row, strength && strength->times == 0);
    // A base score of 30 gives 60 at 2 times and 0 at 0 times; without a strength it counts once
    // and stays 30.
    return row._uRemainBaseScore * (strength ? strength->times : 1);
}

void uiCommonDialog_RemiansChest::OnClickSelectRemains(uint32_t idx) {
    _idxSelectRemains = idx;
    UpdateUIInfo();
}

void uiCommonDialog_RemiansChest::OnClickSelectRemainsConfirm(uint32_t idx) {
    Player* player = LocalPlayer();
    // The index is checked before it is used on the array of offers.
    if (!player || idx >= kCards) return;
    const uint32_t idData = RunOf(*player).arrCurrentCopymapRemainsSelect[idx];
    // Sends both the position and the id of the chosen remains.
    Net()->Request_CopymapAction(player, true, eCARemainsChest, idx, idData, 0, 0, 0, 0, 0);
    OnClickClose();
}

}  // namespace tarnvale
