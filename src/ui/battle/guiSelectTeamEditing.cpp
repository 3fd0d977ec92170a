// Every edit keeps three things in step: the edited ids, the own side's team, and the models on the field.

#include "battle/ModelInfo.h"
#include "data/tables/ActivityConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/base/Random.h"
#include "ui/battle/FightUi.h"
#include "ui/battle/guiSelectTeam.h"

namespace tarnvale {
namespace {

bool Holds(std::span<const uint32_t> ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// 0 when the id is absent.
uint32_t PositionOf(std::span<const uint32_t> ids, uint32_t id) {
    // Position 0 is also a real slot, so a caller that must tell the two apart asks Holds first,
    // as SwitchPosition does.
    return Holds(ids, id) ? static_cast<uint32_t>(std::ranges::find(ids, id) - ids.begin()) : 0;
}

}  // namespace

// Adds a hero to the first empty slot, or takes the hero out if already in the team. Each check
// that fails leaves the team as it was, and nothing is written until all of them have passed.
void guiSelectTeam::SelectMolin(uint32_t idMolin) {
    const Player* player = LocalPlayer();
    if (!player) return;
    if (isInTeam(idMolin)) return OnClickMyTeamer(idMolin);
    Molin* hero = player->GetMolin(idMolin);
    if (!hero || HasFallenIn(_currentActivity, *hero)) return;
    // A full team has no id of 0 left. Past this check PositionOf is sure to find an empty slot,
    // and its 0 really means the first one.
    if (GetCurrentTeamerAmount() >= GetCurrentTeamMax()) return Gui()->ShowTips(GameTxt(eGTDTeamFull), Color::Green());
    if (const ActivityData* row = ActivityRow(); row && hero->GetInfo()->usLevel < row->uJoinHeroLevelLimit)
        return Gui()->ShowWnd(eUICommonType, eCDTHeroLevelLimitGoUpgrade, row->uJoinHeroLevelLimit);
    // Two heroes with different ids can share one table row. A team takes only one of each such
    // kind, counting the reserve where the activity has one.
    if (HasKind(_arrTeamerEditId, *hero)) return;
    if (GobalFun::isActivityHasReverseTeam(_currentActivity) && HasKind(_arrReverseEditId, *hero)) return;

    const uint32_t position = PositionOf(_arrTeamerEditId, 0);
    _arrTeamerEditId[position] = idMolin;
    PlaceHero(hero, position);
    // The line is read from the hero's model, so it follows the placing on the field.
    SayJoinLine(hero);
    AfterEdit();
}

// Takes a hero out of the team or the reserve, wherever the id is found. The reserve has no models
// on the field, so there it is enough to clear the id.
void guiSelectTeam::OnClickMyTeamer(uint32_t idM) {
    if (!LocalPlayer()) return;
    for (uint32_t position = 0; position < kTeamSlots; ++position) {
        if (_arrTeamerEditId[position] == idM) LiftHero(position);
    }
    std::ranges::replace(_arrReverseEditId, idM, 0u);
    AfterEdit();
}

// Moves a member to another slot and swaps with whoever stands there. In a team of 11, 0, 12, 0,
// 0, moving 12 to position 0 gives 12, 0, 11, 0, 0. Moving 12 to position 1 gives 11, 12, 0, 0, 0.
// Answers false if nothing was moved.
bool guiSelectTeam::SwitchPosition(uint32_t idMolin, uint32_t idxPosition) {
    const Player* player = LocalPlayer();
    Molin* moved = player ? player->GetMolin(idMolin) : nullptr;
    if (!moved || idxPosition >= kTeamSlots || !Holds(_arrTeamerEditId, idMolin)) return false;
    const uint32_t idOther = _arrTeamerEditId[idxPosition];
    if (idOther == idMolin) return false;

    // The old position has to be read before LiftHero clears the id.
    const uint32_t from = PositionOf(_arrTeamerEditId, idMolin);
    // Both slots are emptied before either hero is placed, so neither is put where the other still
    // stands. LiftHero sets both ids to 0, which is why they are written again below.
    LiftHero(idxPosition);
    LiftHero(from);
    _arrTeamerEditId[from] = idOther;
    _arrTeamerEditId[idxPosition] = idMolin;
    PlaceHero(moved, idxPosition);
    // For an empty target slot the other id is 0 and no hero is found, so this is a plain move.
    if (Molin* other = player->GetMolin(idOther)) PlaceHero(other, from);
    AfterEdit();
    return true;
}

void guiSelectTeam::OnClickReset() {
    if (!LocalPlayer()) return;
    for (uint32_t position = 0; position < kTeamSlots; ++position) LiftHero(position);
    _arrReverseEditId = {};
    AfterEdit();
}

void guiSelectTeam::OnClickReverseTeamer(uint32_t idxSlot) {
    _arrReverseEditId.at(idxSlot) = 0;
    UpdateUIInfo();
}

// Puts the hero into the own side's team and onto the field, but leaves the edited ids to the
// caller. That lets a lent hero be placed without entering the ids. The caller must have checked
// that there is a player.
void guiSelectTeam::PlaceHero(IMolin* hero, uint32_t idxPosition) {
    LocalPlayer()->AddCurrentTeamerForBattleSetting(hero, _currentActivity);
    Battle()->OnBattleTeamSettingChange(hero, idxPosition, false, hero->GetId());
}

void guiSelectTeam::LiftHero(uint32_t idxPosition) {
    // The slot is emptied even when its id no longer belongs to a hero. An empty slot ends at the
    // next line, so callers may lift any position.
    Molin* hero = LocalPlayer()->GetMolin(std::exchange(_arrTeamerEditId[idxPosition], 0));
    if (!hero) return;
    LocalPlayer()->RemoveCurrentTeamerForBattleSetting(hero);
    Battle()->OnBattleTeamSettingRemove(idxPosition);
}

void guiSelectTeam::SayJoinLine(const IMolin* hero) {
    const Node* model = hero ? hero->GetTransform() : nullptr;
    const ModelInfo* info = model ? model->GetComponent<ModelInfo>() : nullptr;
    // A hero without a model, without this component or without lines joins silently.
    if (!info || info->_arrJoinTeamTalk.empty()) return;
    const auto& lines = info->_arrJoinTeamTalk;
    Audio()->Play(AudioTalk, lines[Random::Cosmetic().Range(0, static_cast<int32_t>(lines.size()))]);
}

// --- Saving

void guiSelectTeam::AfterEdit() {
    UpdateUIInfo();
    CheckTeamChange(false);
}

void guiSelectTeam::CheckTeamChange(bool bForce) {
    Player* player = LocalPlayer();
    if (!player) return;
    _stPlayerData& record = *player->_playerdata;
    // The record is brought up to date even when the lineup turns out unchanged and is not sent.
    for (int32_t i = 0; i < int32_t{kTeamSlots}; ++i) record.SetTeamSetting(_currentActivity, i, _arrTeamerEditId[i]);
    // Stores the new lineup as the old one and compares it with what was there before, in one
    // step. An unchanged team stops here unless the caller forces it.
    if (std::exchange(_arrOldTeamerId, _arrTeamerEditId) == _arrTeamerEditId && !bForce) return;
    SendTeam(*player, _stPlayerData::GetTeamType(_currentActivity), _arrTeamerEditId);

    if (!GobalFun::isActivityHasReverseTeam(_currentActivity)) return;
    for (int32_t i = 0; i < int32_t{kTeamSlots}; ++i)
        record.SetTeamSetting(_currentActivity, i, _arrReverseEditId[i], kReserveRow);
    if (_arrReverseEditId != _arrOldReverseId) SendTeam(*player, eTeamReverseI, _arrReverseEditId);
}

void guiSelectTeam::SendTeam(Player& player, _eTeamType row, const Lineup& ids) const {
    // The installed weapon goes along with each lineup that is sent.
    const auto weapon = static_cast<_eGodEquipmentType>(player._playerdata->ucGodEquipmentInstall);
    player.RequstTeamSet(row, weapon, ids[0], ids[1], ids[2], ids[3], ids[4]);
}

// --- Queries

int32_t guiSelectTeam::GetBattlePositionIndex(IMolin* m, bool bTarget) {
    // Answers 0 for a null hero and for one not in the lineup, which looks the same as the first
    // slot.
    return m ? static_cast<int32_t>(PositionOf(bTarget ? _arrTargetTeamerEditId : _arrTeamerEditId, m->GetId())) : 0;
}

bool guiSelectTeam::isInTeam(uint32_t id) const {
    return Holds(_arrTeamerEditId, id) ||
           (GobalFun::isActivityHasReverseTeam(_currentActivity) && Holds(_arrReverseEditId, id));
}

// Compares table rows, not hero ids. Empty slots find no member and are passed over. It reads the
// player without a check, so callers make sure of one first.
bool guiSelectTeam::HasKind(const Lineup& lineup, const IMolin& hero) const {
    return std::ranges::any_of(lineup, [&](uint32_t id) {
        const Molin* member = LocalPlayer()->GetMolin(id);
        return member && member->GetData()->id == hero.GetData()->id;
    });
}

bool guiSelectTeam::isCanSelect(const IMolin* m) const {
    return m && LocalPlayer() && !HasKind(_arrTeamerEditId, *m) && !isDead(m);
}

bool guiSelectTeam::isDead(const IMolin* m) const {
    // A null pointer or another kind of IMolin fails the cast and counts as not dead.
    const auto* hero = dynamic_cast<const Molin*>(m);
    return hero && HasFallenIn(_currentActivity, *hero);
}

bool guiSelectTeam::isSlotUnlock(uint32_t) const {
    return LocalPlayer() != nullptr;
}

uint32_t guiSelectTeam::GetCurrentTeamerAmount() const {
    // Subtracts the empty slots: with a maximum of 5 and two ids of 0 the answer is 3.
    return GetCurrentTeamMax() - static_cast<uint32_t>(std::ranges::count(_arrTeamerEditId, 0u));
}

Molin* guiSelectTeam::GetMolinFilter(int32_t idx) const {
    const Player* player = LocalPlayer();
    // The index refers to the sorted list of the last redraw. An index outside it gives null.
    return player && idx >= 0 && idx < std::ssize(_listMolinLibSort) ? player->GetMolin(_listMolinLibSort[idx])
                                                                     : nullptr;
}

std::vector<uint32_t> guiSelectTeam::GetMyBattleTeamList() const {
    std::vector<uint32_t> ids;
    // Empty slots are left out, so an index in the result is not a position on the field.
    std::ranges::remove_copy(_arrTeamerEditId, std::back_inserter(ids), 0u);
    return ids;
}

}  // namespace tarnvale
