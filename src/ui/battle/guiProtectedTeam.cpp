/*
 * Lets the player rearrange defence teams on a private copy and sends the result when the window
 * closes. Show copies the recorded teams into _arrPvpTeamEditInfo; SelectMolin and the slot clicks
 * change that copy and redraw through UpdateUIInfo. The save button merely ends editing, and
 * OnClickClose later hands the copy to Save. The god weapon stands outside the copy: it is drawn
 * and sent from the player's record.
 */
#include "ui/battle/guiProtectedTeam.h"

#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "ui/battle/ContestUi.h"
#include "ui/framework/ExtraColumns.h"
#include "ui/heroes/HeroRules.h"
#include "ui/heroes/uiRaceMenu.h"

namespace tarnvale {
namespace {

constexpr float kCellPitch = 118;
constexpr int32_t kDesignColumns = 9;
constexpr int32_t kForDefence = 1;

const WindowClass<guiProtectedTeam> kWindow("layouts/battle/ProtectedTeam");

bool HasGodWeapons(const Player& player) {
    return player._playerdata->arrGodEquipmentLevel[1] != 0;
}

// Searches the teams one inside the other and stops at the first match. The test gets whatever the
// team holds, a record in the edited copy or a pointer-like entry in the player's record.
template <class Teams, class Test>
bool AnyDefender(const Teams& teams, Test test) {
    return std::ranges::any_of(teams, [&](const auto& team) { return std::ranges::any_of(team, test); });
}

}  // namespace

void guiProtectedTeam::OnCreate() {
    const std::string team = "Image(Context)/Image (Team)/";
    _teamPanel = Require("Image(Context)/Image (Team)");
    _editPanel = Require("Image(Context)/Image (Edit)");
    CloseOnClick("Background");
    CloseOnClick(team + "Button");
    OnClick(team + "Button (Edit)", [this] { SetEditing(true); });
    OnClick(team + "Button (Save)", [this] { SetEditing(false); });
    OnClick(team + "Button (GodWeapon)", [this] { OnClickGodWeapon(); });
    for (int32_t idx = 0; idx < _UI_MENU_TAB_MAX_; ++idx)
        _tabs.push_back(OnClick(team + Format("Image (Menu)/Button ({0})", idx), [this, idx] { OnClickMenuTab(idx); }));
    _slots = RequireAll<Button>(_teamPanel, "Places/Place ({0})/uiMolinSlot118 ({0})", kTeamSlots);
    _raceMenu = _editPanel->Require<uiRaceMenu>("Image(racemenu)");
    _raceMenu->SetGameWnd(this);
    _list = _editPanel->Require<RecyclingList>("List");

    // Room for 2 more columns gives 9 + 2 = 11, and the panel widens by 118 * 2 = 236 to hold
    // them. With less than one, the layout keeps its own size.
    const int32_t extra = ExtraColumns(GetNode(), kCellPitch);
    if (extra < 1) return;
    _list->SetColumns(kDesignColumns + extra);
    _editPanel->SetSize(_editPanel->Size() + Vec2(kCellPitch * static_cast<float>(extra), 0));
}

void guiProtectedTeam::Show(int32_t mode, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(mode, nData2, nData3);
    _nExtData1 = mode;
    _idxMenu = 0;
    SetShown(_editPanel, false);
    SetShown(_teamPanel, "Image (Menu)", IsPeak());
    SetShown(_teamPanel, "Hint", !IsPeak());
    // Clears the teams of the last showing, so arena mode has nothing left in the second and
    // third, which isInTeam and isCanSelect also search.
    _arrPvpTeamEditInfo = {};
    if (const Player* player = LocalPlayer()) {
        const _stPlayerData& record = *player->_playerdata;
        // Save compares this with the weapon installed at closing, to notice a change made in the
        // meantime.
        _ucOldGodWeaponType = record.ucGodEquqiupmentPvpInstall;
        // Copies the records themselves, not the pointers, so edits do not reach the player's own
        // teams.
        const auto copy = [](const HeroSlots& team) {
            Team edited;
            for (size_t slot = 0; slot < team.size(); ++slot) edited[slot] = *team[slot];
            return edited;
        };
        if (IsPeak()) {
            for (size_t idx = 0; idx < record.arrPeakArenaTeamInfo.size(); ++idx)
                _arrPvpTeamEditInfo[idx] = copy(record.arrPeakArenaTeamInfo[idx]);
        } else {
            _arrPvpTeamEditInfo[0] = copy(record.arrPVPTeamInfo);
        }
    }
    // Comes last, since a redraw through OnSelectRaceMenu needs the mode, the tab and the copied
    // teams set above.
    _raceMenu->OnClickRaceMenu(eRaceUnknow);
}

void guiProtectedTeam::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    if (!IsShowing() || !player) return;
    const bool editing = _editPanel->IsActiveSelf();
    SelectTab(_tabs, _idxMenu);
    SetShown(_teamPanel, "Button (Edit)", !editing);
    SetShown(_teamPanel, "Button (Save)", editing);
    // The team makes way for the list below it.
    const Node* place = Require(editing ? "Image(Context)/Raised" : "Image(Context)/Resting");
    _teamPanel->SetLocalPosition(place->LocalPosition());
    DrawTeam(*player);
    DrawGodWeapon(*player);
    if (editing) DrawHeroes(*player);
}

void guiProtectedTeam::DrawTeam(const Player& player) {
    std::vector<std::shared_ptr<IMolin>> heroes;
    for (const _stMolinInfo& defender : _arrPvpTeamEditInfo[_idxMenu]) {
        // Looks the hero up again by id, so a hero no longer owned gives null. Nulls are pushed as
        // well, because the position in the list is the slot: skipping one would shift the heroes
        // behind it.
        Molin* hero = defender.idMolin != 0 ? player.GetMolin(defender.id) : nullptr;
        heroes.push_back(hero ? hero->shared_from_this() : nullptr);
    }
    UpdateTeamSlotInfo(heroes, _slots, false);
    for (uint32_t slot = 0; slot < _slots.size(); ++slot)
        ResetButton(_slots[slot], [this, slot] { OnClickPVPTeamerSlot(slot); });
}

void guiProtectedTeam::DrawGodWeapon(const Player& player) {
    const Node* button = _teamPanel->Require("Button (GodWeapon)");
    const bool unlocked = HasGodWeapons(player);
    const uint8_t installed = player._playerdata->ucGodEquqiupmentPvpInstall;
    SetShown(button, "Image (lock)", !unlocked);
    SetShown(button, "Image (add)", unlocked && installed == 0);
    SetShown(button, "Image (icon)", unlocked && installed != 0);
    if (installed != 0) SetSprite(button, "Image (icon)", guiManager::GetGodWeaponIcon(installed, true));
}

void guiProtectedTeam::DrawHeroes(const Player& player) {
    _raceMenu->UpdateUIInfo();
    // Two conditions must hold: the hero flag is 1 and the race menu admits the race. The menu is
    // updated first.
    std::vector<Molin*> heroes = HeroesOf(player, [this](Molin& hero) {
        return hero.GetData()->ucHeroFlag == 1 && _raceMenu->Admits(static_cast<_eRaceType>(hero.GetData()->uRace));
    });
    SortHeroes(heroes, [](const Molin& hero) { return IRole::CalaculateFightValue(hero.GetAttr()); });
    // Keeps ids instead of pointers; GetMolinFilter turns an index back into an owned hero when a
    // cell asks.
    _listMolinLibSort = IdsOf(heroes);
    contest::UpdateList(_list, _listMolinLibSort.size());
}

bool guiProtectedTeam::IsRedPointLogic(uint32_t index) {
    const Player* player = LocalPlayer();
    if (!player) return false;
    const _stPlayerData& record = *player->_playerdata;
    if (CheckSystemOpen(eSLockGodWeapon) && HasGodWeapons(*player) && record.ucGodEquqiupmentPvpInstall == 0)
        return true;

    const auto missing = [&](const auto& defender) { return !player->GetMolin(defender->id); };
    // The arena is stricter than the peak arena: a hero still at level 1 lights its badge too. The
    // missing test must come first, as it guards the lookup behind it from a null hero.
    const auto unfit = [&](const auto& defender) {
        return missing(defender) || player->GetMolin(defender->id)->GetInfo()->usLevel == 1;
    };
    if ((index == kArena || index == kAnyBadge) && std::ranges::any_of(record.arrPVPTeamInfo, unfit)) return true;
    return (index == kPeak || index == kAnyBadge) && AnyDefender(record.arrPeakArenaTeamInfo, missing);
}

Molin* guiProtectedTeam::GetMolinFilter(int32_t idx) const {
    return OwnedHeroAt(_listMolinLibSort, idx);
}

bool guiProtectedTeam::isInTeam(uint32_t idHero) const {
    // Empty slots hold id 0, so without the first test an id of 0 would be found in them.
    return idHero != 0 && AnyDefender(_arrPvpTeamEditInfo, [&](const _stMolinInfo& each) { return each.id == idHero; });
}

bool guiProtectedTeam::isCanSelect(uint32_t idKind) const {
    // Looks through the three teams, not just the one on view, so two heroes of one kind cannot
    // stand in different peak teams either. Empty slots are passed over.
    return !AnyDefender(_arrPvpTeamEditInfo,
                        [&](const _stMolinInfo& each) { return each.id != 0 && each.idMolin == idKind; });
}

bool guiProtectedTeam::isSlotUnlock(uint32_t) const {
    return LocalPlayer() != nullptr;
}

// Works as a switch. A hero already standing in one of the teams is taken out, even from a tab
// that is not on view; otherwise it joins the team on view. With ids 7, 0, 9, 0, 0, picking 9
// empties the third slot, and picking 12 fills the second.
void guiProtectedTeam::SelectMolin(uint32_t idHero) {
    for (Team& team : _arrPvpTeamEditInfo) {
        const auto standing = std::ranges::find(team, idHero, &_stMolinInfo::id);
        if (standing == team.end()) continue;
        *standing = {};
        return UpdateUIInfo();
    }
    const Molin* hero = LocalPlayer() ? LocalPlayer()->GetMolin(idHero) : nullptr;
    if (!hero) return;
    // The kind is checked before the room, so a duplicate in a full team gets the message about
    // the duplicate.
    if (!isCanSelect(hero->GetData()->id)) return Gui()->ShowDialogTip(GameTxt(eGTDCannotSameHero));
    Team& team = _arrPvpTeamEditInfo[_idxMenu];
    const auto vacant = std::ranges::find(team, 0u, &_stMolinInfo::id);
    if (vacant == team.end()) return Gui()->ShowDialogTip(GameTxt(eGTDTeamFull));
    *vacant = *hero->_info;
    UpdateUIInfo();
}

void guiProtectedTeam::OnClickMenuTab(int32_t idx) {
    _idxMenu = idx;
    UpdateUIInfo();
}

void guiProtectedTeam::SetEditing(bool editing) {
    SetShown(_editPanel, editing);
    UpdateUIInfo();
}

void guiProtectedTeam::OnClickPVPTeamerSlot(uint32_t slot) {
    // Outside editing the slots are for viewing, and a click changes nothing.
    if (!_editPanel->IsActiveSelf()) return;
    _arrPvpTeamEditInfo[_idxMenu][slot] = {};
    UpdateUIInfo();
}

void guiProtectedTeam::OnClickGodWeapon() {
    if (CheckSystemOpen(eSLockGodWeapon, true) && HasGodWeapons(*LocalPlayer()))
        Gui()->ShowWnd(eUISelectGodWeaponType, kForDefence, kForDefence);
}

void guiProtectedTeam::OnClickClose() {
    // Saves before the base class closes the window, while IsShowing still holds.
    if (IsShowing() && LocalPlayer()) Save(*LocalPlayer());
    uiGameWnd::OnClickClose();
}

void guiProtectedTeam::Save(const Player& player) const {
    const _stPlayerData& record = *player._playerdata;
    // Sends the five hero ids in slot order, with 0 for an empty slot, and the weapon now
    // installed.
    const auto send = [&](uint32_t action, const Team& team) {
        Net()->Request_Action(action, team[0].id, team[1].id, team[2].id, team[3].id, team[4].id,
                              record.ucGodEquqiupmentPvpInstall);
    };
    if (IsPeak()) {
        // The tab number is added to the first action, so the three peak actions must be
        // consecutive. They are sent whether or not a team has changed.
        for (int32_t idx = 0; idx < _UI_MENU_TAB_MAX_; ++idx)
            send(actionPvpSetProtectTeamPeakI + idx, _arrPvpTeamEditInfo[idx]);
        return;
    }
    // Compares ids slot by slot, so two heroes changing places count as a change. A new weapon
    // alone is also enough to send.
    const bool same = std::ranges::equal(_arrPvpTeamEditInfo[0], record.arrPVPTeamInfo, {}, &_stMolinInfo::id,
                                         [](const auto& defender) { return defender->id; });
    if (!same || record.ucGodEquqiupmentPvpInstall != _ucOldGodWeaponType)
        send(actionPvpSetProtectTeam, _arrPvpTeamEditInfo[0]);
}

}  // namespace tarnvale
