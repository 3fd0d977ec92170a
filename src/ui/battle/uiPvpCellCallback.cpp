/*
 * Draws one row of the PVP window's player list and answers its buttons. ScrollCellIndex takes the
 * entry for its index from the window, works out the rank and passes both to UpdateUIInfo. The
 * window's current tab decides the layout: the guess tab replaces step and score with tickets and
 * a bet button, which DrawBet sets up. Button handlers are reset with each entry, so they act on
 * the player now shown.
 */
#include "ui/battle/ContestUi.h"
#include "ui/battle/guiPvp.h"
#include "ui/social/guiPlayerInfo.h"
#include "ui/social/guiRank.h"

namespace tarnvale {
namespace {

using namespace contest;

const LayoutComponent<uiPvpCellCallback> kCell("uiPvpCellCallback");

}  // namespace

void uiPvpCellCallback::ScrollCellIndex(int idx) {
    const guiPvp& window = *Gui()->GetPvpWnd();
    const int32_t tab = window.GetMenuIndex();
    if (const _stRankPlayerBase* entry = window.GetRankMemberByIdx(idx)) {
        // The guess tab ranks by place in the list, so index 0 is rank 1. The other tabs take the
        // rank from the entry.
        const uint32_t rank = tab == guiPvp::kGuessTab ? idx + 1 : entry->uKeyValue;
        UpdateUIInfo(entry, rank, false, Format("icon/Img_1_976_{0}_", tab));
        // Only the player's id is captured, so the handler does not depend on the entry staying in
        // memory.
        ResetButton(GetNode()->Require<Button>(), [this, id = entry->idRole] { OnClickRequestPlayerInfo(id); });
    }
    NameCell(idx);
}

void uiPvpCellCallback::UpdateUIInfo(const _stRankPlayerBase* info, uint32_t uRank, bool,
                                     std::string_view szPicDirBase) {
    if (!info) return;
    const Node* cell = GetNode();
    const int32_t tab = Gui()->GetPvpWnd()->GetMenuIndex();
    const bool arena = tab == guiPvp::kArenaTab;
    const bool betting = tab == guiPvp::kGuessTab;
    DrawHead(cell, info->uFace);
    SetText(cell, "Head/TextMeshPro Text (level)", ToText(info->uLevel));
    SetText(cell, "Text(Name)", arena ? Literal(info->szName) : uiRankCellCallback::NameWithServer(*info));
    FormatFill(cell, "TextMeshPro Text (power)", info->uTeamPower);

    const int32_t step = Activities().GetPvpStep(info->uPvpMaxScore);
    SetSprite(cell, "Image (step)", Activities().GetPvpStepIcon(step));
    SetText(cell, "TextMeshPro Text (score)", arena ? ToText(info->uKeyExt1) : PvpStepName(step));
    for (const char* name : {"Image (step)", "TextMeshPro Text (score)"}) SetShown(cell, name, !betting);
    for (const char* name : {"Button (guess)", "Image (guessed)", "TextMeshPro Text (tickets)"})
        SetShown(cell, name, betting);
    if (betting) DrawBet(*info);

    uiRankCellCallback::DrawPlace(cell, uRank != 0 ? uRank : GameKernel::kNotRanked, false, szPicDirBase);
    // A rank of 0 means unranked. The number is hidden after DrawPlace, so that its drawing cannot
    // bring it back.
    if (uRank == 0) SetShown(cell, "Image (rank)/TextMeshPro Text", false);
}

void uiPvpCellCallback::DrawBet(const _stRankPlayerBase& info) {
    const uint32_t idBet = LocalPlayer() ? LocalPlayer()->_playerdata->idPeakGuessTarget : 0;
    // An id of 0 means no bet yet, and the first test keeps that from matching an entry whose own
    // id is 0.
    const bool chosen = idBet != 0 && idBet == info.idRole;
    // One bet closes all rows: the chosen one shows its mark instead of the button, and the others
    // keep a disabled button.
    const bool open = idBet == 0 && guiPvp::IsPeakSeasonOpen() && guiPvp::GetPeakPvpGuessLeaveTime() > 0;
    Button* bet = Require<Button>("Button (guess)");
    FormatFill(GetNode(), "TextMeshPro Text (tickets)", info.uKeyExt1);
    SetShown(GetNode(), "Image (guessed)", chosen);
    SetShown(bet, !chosen);
    SetShown(bet->GetNode(), "new", open);
    uiButtonDisable::Of(bet)->SetDisable(!open);
    ResetButton(bet, [this, id = info.idRole] { OnClickGuess(id); });
}

void uiPvpCellCallback::OnClickGuess(uint32_t idTarget) {
    Net()->Request_Action(actionPeakArenaGuess, idTarget);
}

void uiPvpCellCallback::OnClickRequestPlayerInfo(uint32_t idRole) {
    Gui()->GetPlayerInfoWnd()->RequestPlayerInfo(idRole);
}

}  // namespace tarnvale
