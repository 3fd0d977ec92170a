// The panel in which the heroes for a dispatch mission are chosen.
#include "data/tables/MolinMissionConfig.h"
#include "model/Molin.h"
#include "ui/events/EventUi.h"
#include "ui/events/MissionRules.h"
#include "ui/events/guiHeroMission.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/heroes/HeroRules.h"

namespace tarnvale {
namespace {

// Passes the static IsMolinAssign negated as the filter, so heroes on a running mission are left
// out. It dereferences LocalPlayer() unchecked, so callers must first make sure that a player
// exists.
std::vector<Molin*> HeroesAtHome() {
    return HeroesOf(*LocalPlayer(), [](Molin& hero) { return !guiHeroMission::IsMolinAssign(hero.GetId()); });
}

}  // namespace

void guiHeroMission::BindAssign() {
    const std::string context = "Image(Assign)/Image(Context)/";
    // The backdrop is itself a button that closes the panel, and its node is kept as the root that
    // the other methods show, hide and search.
    _tfAssign = OnClick("Image(Assign)", [this] { OnClickCloseAssign(); })->GetNode();
    OnClick(context + "Image(BG)/Button", [this] { OnClickCloseAssign(); });
    OnClick(context + "Image (Info)/Button(Onekey)", [this] { OnClickOnekeySelect(); });
    OnClick(context + "Image (Info)/Button(Assign)", [this] { OnClickAssign(); });
    // One button is bound for each entry of `_arrAssignMissionHeroId`, so the same index is good
    // for both arrays.
    for (size_t i = 0; i < _arrAssignMissionHeroId.size(); ++i) {
        _arrTeamerSlot.push_back(OnClick(context + Format("Image (Top)/Grid (Team)/uiMolinSlot100 ({0})", i),
                                         [this, i] { OnClickAssignTeamerSlot(i); }));
    }
}

// Finds the table row through the player's own mission slot: `_idxAssignMission` selects the slot,
// and the slot's idMission selects the row. The result is null when there is no player record.
const MolinMissionData* guiHeroMission::AssignRow() const {
    const _stPlayerData* data = LocalRecord();
    if (!data) return nullptr;
    return Tables()->GetMolinMissionConfig()->GetData(data->arrMolinMission.at(_idxAssignMission).idMission);
}

// An id of 0 marks an empty slot, and only the first uMolinAmount slots count. With an amount of
// 2, {5, 0, 0} is incomplete and {5, 8, 0} is complete.
bool guiHeroMission::IsTeamComplete(const MolinMissionData& row) const {
    for (size_t i = 0; i < _arrAssignMissionHeroId.size() && i < row.uMolinAmount; ++i) {
        if (_arrAssignMissionHeroId[i] == 0) return false;
    }
    return true;
}

void guiHeroMission::OnClickMissionAssign(uint32_t idx) {
    // The choice belongs to one mission, so it is emptied before another mission is opened.
    _arrAssignMissionHeroId = {};
    _idxAssignMission = idx;
    SetShown(_tfAssign, true);
    UpdateAssign();
}

void guiHeroMission::OnClickCloseAssign() {
    SetShown(_tfAssign, false);
}

void guiHeroMission::UpdateAssign() {
    const MolinMissionData* row = AssignRow();
    if (!row) return;
    const Node* top = _tfAssign->Require("Image(Context)/Image (Top)");
    SetText(top, "TextMeshPro Text (name)", row->gtDesc.GetText());
    FormatFill(top, "TextMeshPro Text (time)", GobalFun::FormatLeaveTime(row->uMissionTime, false));
    UpdateRewardSlot(row->idRewardDroptable, RequireAll<Button>(top, "Grid (item)/Slot ({0})", kRewardSlots));
    for (size_t i = 0; i < _arrTeamerSlot.size(); ++i) {
        // Slots beyond the mission's team size are hidden and not drawn, as they have no condition
        // to show.
        SetShown(_arrTeamerSlot[i], i < row->uMolinAmount);
        if (i < row->uMolinAmount) UpdateAssignSlot(_arrTeamerSlot[i], i, *row);
    }

    const Node* info = _tfAssign->Require("Image(Context)/Image (Info)");
    const bool complete = IsTeamComplete(*row);
    uiButtonDisable::Of(info->Require<Button>("Button(Assign)"))->SetDisable(!complete, complete);
    // The list of ids has to be renewed before the cells are filled, because GetHeroFilter looks
    // up their heroes in it by position.
    _listAssignFilter = IdsOf(HeroesAtHome());
    FillList(info->Require<RecyclingList>("Image(List)/List(MolinSlots)"), _listAssignFilter.size(), true);
}

void guiHeroMission::UpdateAssignSlot(Button* slot, size_t idx, const MolinMissionData& row) {
    const Node* node = slot->GetNode();
    const auto showPicture = [node](std::string_view path, const Sprite* sprite) {
        SetShown(node, path, true);
        SetSprite(node, path, sprite);
    };
    Molin* hero = LocalPlayer()->GetMolin(_arrAssignMissionHeroId[idx]);
    const Sprite* race = guiManager::GetRaceImg(row.arrRaceCondition[idx]);
    UpdateHeroSlot(slot, hero);
    showPicture("Image (race)", race);
    SetShown(node, "Image (empty)", hero == nullptr);
    // The mark depends only on the slot being filled, since OnClickHeroSlot tests a hero against
    // the slot before putting it there.
    SetShown(node, "Image (raceok)", hero != nullptr);
    // An empty slot goes on to show the quality and race that it asks for.
    if (hero) return;
    showPicture("Color", guiManager::GetHeroSlotQualityBG(row.arrQualityCondition[idx]));
    showPicture("Race", race);
}

Molin* guiHeroMission::GetHeroFilter(int32_t idx) const {
    return OwnedHeroAt(_listAssignFilter, idx);
}

// While a slot is empty this is also true for an id of 0.
bool guiHeroMission::IsHeroInSelect(uint32_t idM) const {
    return std::ranges::count(_arrAssignMissionHeroId, idM) > 0;
}

bool guiHeroMission::IsMolinAssign(uint32_t idM) {
    const _stPlayerData* data = LocalRecord();
    // A mission that has become free again still lists the heroes last sent on it.
    return data && std::ranges::any_of(data->arrMolinMission, [idM](const _stMolinMission& mission) {
               // Both tests are needed: a finish time other than 0 tells a mission in use from a
               // free one.
               return mission.uMissionFinishTime != 0 && std::ranges::count(mission.arrMolinId, idM) > 0;
           });
}

void guiHeroMission::OnClickHeroSlot(uint32_t idM) {
    const MolinMissionData* row = AssignRow();
    const Molin* hero = row ? LocalPlayer()->GetMolin(idM) : nullptr;
    if (!hero || IsMolinAssign(idM) || IsHeroInSelect(idM)) return;
    for (size_t i = 0; i < _arrAssignMissionHeroId.size() && i < row->uMolinAmount; ++i) {
        // Goes on to later slots when this one is taken or does not fit. With slot 0 filled and a
        // condition in slot 1 that the hero fails, the hero can still land in slot 2.
        if (_arrAssignMissionHeroId[i] != 0 || !FitsDispatchSlot(*row, i, *hero)) continue;
        _arrAssignMissionHeroId[i] = idM;
        return UpdateAssign();
    }
    Gui()->ShowTips(GameTxt(eGTDHeroMissionCannot), Color::Green());
}

void guiHeroMission::OnClickAssignTeamerSlot(size_t idx) {
    // Empties the slot and redraws only if it held a hero.
    if (std::exchange(_arrAssignMissionHeroId.at(idx), 0) != 0) UpdateAssign();
}

void guiHeroMission::OnClickOnekeySelect() {
    const MolinMissionData* row = AssignRow();
    if (!row) return;
    // The copy below overwrites only as many slots as heroes were found, so old choices must be
    // cleared first. A short team leaves the remaining slots at 0.
    _arrAssignMissionHeroId = {};
    std::ranges::copy(ChooseDispatchTeam(*row, HeroesAtHome()), _arrAssignMissionHeroId.begin());
    // A partial team is kept and drawn, so the player can complete it by hand.
    if (!IsTeamComplete(*row)) Gui()->ShowTips(GameTxt(eGTDHeroMissionNotHeroOk), Color::Red(), true);
    UpdateAssign();
}

void guiHeroMission::OnClickAssign() {
    const MolinMissionData* row = AssignRow();
    if (!row || !IsTeamComplete(*row)) return;
    const auto& team = _arrAssignMissionHeroId;
    // Sends the position of the mission, not its id, and always three hero ids; slots that are not
    // filled go out as 0.
    Net()->Request_Action(actionMolinMissionAssign, _idxAssignMission, team[0], team[1], team[2]);
    OnClickCloseAssign();
}

}  // namespace tarnvale
