/*
 * Shows a guide with four tabs: two of plain text, one of recommended teams and one of popular
 * heroes. UpdateUIInfo makes only the current tab's block visible and fills it from the tables, or
 * from the kernel's ranking for the popular heroes. Whether a tab is still new is a flag on the
 * player: opening the window clears the one for the guide as a whole, clicking a later tab clears
 * that tab's own, and the badges are drawn from what remains.
 */
#include "ui/heroes/guiIntroduction.h"

#include "data/GameTextIds.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "ui/framework/Tabs.h"
#include "ui/framework/Ui.h"
#include "ui/heroes/HeroDisplay.h"

namespace tarnvale {

namespace {

const WindowClass<guiIntroduction> kWindow("layouts/heroes/Introduction");

/// What remembers that each tab has been seen.
constexpr std::array kSeenFlags{eSLockIntroduction, eSIntroduction_2, eSIntroduction_3, eSIntroduction_4};

}  // namespace

void guiIntroduction::OnCreate() {
    BindPopUpClose(*this);
    _info = Require("Image(Context)/Image (Info)");
    for (uint32_t tab = 0; tab < _UI_TAB_MAX_; ++tab) {
        _tabs.push_back(
            OnClick(Format("Image(Context)/Image (Menu)/Button ({0})", tab), [this, tab] { OnClickTab(tab); }));
    }
}

void guiIntroduction::Show(int32_t tab, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(tab, nData2, nData3);
    if (Player* player = LocalPlayer()) player->SetNewFunctionOpenMask(eSLockIntroduction);
    // Opening straight onto a later tab does not mark that tab as seen; its flag is set only in
    // OnClickTab.
    _idxMenuTab = static_cast<uint32_t>(tab);
    UpdateUIInfo();
}

void guiIntroduction::OnClickTab(uint32_t tab) {
    _idxMenuTab = tab;
    // The first tab is skipped because Show has already set its flag.
    if (LocalPlayer() && tab != kBasics) LocalPlayer()->SetNewFunctionOpenMask(kSeenFlags.at(tab));
    UpdateUIInfo();
}

void guiIntroduction::UpdateUIInfo() {
    if (!LocalPlayer() || !_info) return;
    ShowSelectedTab(_tabs, _idxMenuTab);
    // The two text tabs share one node, so this comparison relies on kBasics and kGrowth coming
    // first in the enum.
    SetShown(_info, "TextMeshPro Text (desc)", _idxMenuTab <= kGrowth);
    SetShown(_info, "Image (team)", _idxMenuTab == kTeams);
    SetShown(_info, "Image (hothero)", _idxMenuTab == kPopular);
    SetText(_info, "TextMeshPro Text (desc)", GameTxt(_idxMenuTab == kBasics ? eGTGonglueI : eGTGonglueII));
    if (_idxMenuTab == kTeams) UpdateTeams();
    if (_idxMenuTab == kPopular) UpdatePopular();
    UpdateHelpRedPoint();
}

void guiIntroduction::UpdateTeams() {
    const GameDataConfig& game = *Tables()->GetGameConfig();
    for (uint32_t team = 0; team < _UI_TEAM_AMOUNT_; ++team) {
        const Node* row = _info->Require(Format("Image (team)/Image (rect)/Image (context)/Image ({0})", team));
        SetText(row, kLabel, game._arrIntroductionTeamName[team].GetText());
        // The member count restarts for each team and also advances for an unknown id, so the
        // heroes after it keep their places. The layout needs a cell for every id in the team.
        for (size_t member = 0; const uint32_t id : game._arrIntroductionTeamId[team]) {
            const Node* cell = row->Require(Format("Image (list)/uiMolinSlot100 ({0})", member++));
            if (const MolinData* kind = Tables()->GetMolinConfig()->GetData(id)) {
                DrawHero(cell, *kind, !LocalPlayer()->HasMolin(id));
            }
        }
    }
}

void guiIntroduction::UpdatePopular() {
    for (uint32_t place = 0; place < _UI_HOT_HERO_AMOUNT_; ++place) {
        Node* entry = _info->Require(Format("Image (hothero)/Image (rect)/Image (context)/Image ({0})", place));
        // Places past the end of the ranking are hidden: with 12 heroes, entries 0 to 11 are
        // filled and numbered 1 to 12, and 12 to 19 disappear.
        if (place >= Kernel()->GetHotHeroInfoAmount()) {
            SetShown(entry, false);
        } else if (const MolinData* kind =
                       Tables()->GetMolinConfig()->GetData(Kernel()->GetHotHeroInfoMolinId(place))) {
            SetShown(entry, true);
            FormatFill(entry, kLabel, place + 1, kind->getName());
            DrawHero(entry->Require("uiMolinSlot100"), *kind, false);
        }
    }
}

void guiIntroduction::DrawHero(const Node* cell, const MolinData& kind, bool gray) {
    SetSprite(cell, "Icon", kind.GetIcon());
    SetSprite(cell, "Race", guiManager::GetRaceImg(kind.uRace));
    cell->Require<Image>("Icon")->SetGray(gray);
    // Copies the id into the handler, so the click does not depend on the reference to the table
    // row.
    ResetButton(cell->Require<Button>(), [this, id = kind.id] { OnClickHeroBook(id); });
}

bool guiIntroduction::IsRedPointLogic(uint32_t index) {
    // The badge for the window as a whole stands for the second tab alone; unseen team or popular
    // tabs light only their own buttons.
    const uint32_t tab = index == kAnyBadge ? kGrowth : index;
    return LocalPlayer() && tab != kBasics && tab < _UI_TAB_MAX_ && LocalPlayer()->IsNewFunction(kSeenFlags[tab]);
}

void guiIntroduction::UpdateHelpRedPoint() {
    for (uint32_t tab = 0; tab < _tabs.size(); ++tab) SetShown(_tabs[tab]->GetNode(), "new", IsRedPointLogic(tab));
}

}  // namespace tarnvale
