/*
 * Holds the area arithmetic and status labels of the entry windows, and the way into a run.
 * EnterRun checks money, room, level and heroes in turn and leaves at the first failure. After
 * that it marks the heroes, settles the avatar, asks to enter and sends the team; the avatar and
 * the team both depend on those marks.
 */
#include "map/screens/RunEntry.h"

#include "data/tables/MapLevelConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/Ui.h"
#include "ui/framework/widgets/ValueWidgets.h"

namespace tarnvale {
namespace {

constexpr uint32_t kRoomForLoot = 150;
constexpr uint32_t kMostRunHeroes = 15;

/// The id of the hero that will walk the map; 0 when the player has chosen none.
uint32_t ChooseAvatar(const Player& player, const Molin& strongest) {
    // Expects the run's heroes to be marked already. A chosen avatar who is not among them loses
    // the avatar flag to `strongest`, so the two calls below belong together.
    const Molin* avatar = player.GetExploreAvater();
    if (!avatar || avatar->GetId() == 0) return 0;
    if (avatar->GetInfo()->isAdventureTeamer()) return avatar->GetId();
    avatar->GetInfo()->SetAdventureAvater(false);
    strongest.GetInfo()->SetAdventureAvater(true);
    return strongest.GetId();
}

/// The run begins with the campaign's line-up, less those who stay behind.
void SetRunTeam(Player& player, _eActivityType activity) {
    // Positions are kept and not closed up: if the third of five campaign heroes stays behind,
    // slot three becomes 0 and the others do not move. The local settings are written first, then
    // the same five ids are requested.
    _stPlayerData& data = *player.GetPlayerData();
    std::array<uint32_t, kTeamSlots> team{};
    for (uint32_t position = 0; position < kTeamSlots; ++position) {
        const Molin* hero = player.GetMolin(data.GetTeamSettting(eActivityTypeCampaign, position));
        if (hero && hero->GetInfo()->isAdventureTeamer()) team[position] = hero->GetId();
        data.SetTeamSetting(activity, position, team[position]);
    }
    player.RequstTeamSet(_stPlayerData::GetTeamType(activity),
                         static_cast<_eGodEquipmentType>(data.ucGodEquipmentInstall), team[0], team[1], team[2],
                         team[3], team[4]);
}

}  // namespace

// Looks only at areas before `last`, which is returned without a check against the list's size.
// With areas 1-10, 11-20 and 21-30, step 10 gives index 1, because level 11 is next.
size_t CurrentArea(std::span<const DataPairUint> areas, uint32_t step, size_t last) {
    for (size_t i = 0; i < std::min(areas.size(), last); ++i) {
        if (!IsAreaLocked(areas[i], step) && step < areas[i].uKey2) return i;
    }
    return last;
}

float AreaProgress(const DataPairUint& area, uint32_t step) {
    // Both end levels count, so 11-20 has ten; step 14 there gives (14 + 1 - 11) / 10, or 40
    // percent. In a locked area the unsigned difference below would wrap.
    const auto levels = static_cast<float>(area.uKey2 - area.uKey1 + 1);
    return std::min(static_cast<float>(step + 1 - area.uKey1) / levels * 100, 100.0f);
}

void ShowAreaStatus(Text* label, Text* openWording, Text* lockedWording, bool locked, float progress) {
    const std::string& wording = languageSwitch::Of(locked ? lockedWording : openWording)->GetORGTxt();
    // Only the open wording is formatted with the progress; the locked one is shown as it stands.
    languageSwitch::SetMText(label, locked ? wording : Format(wording, progress));
    label->GetNode()->Require<uiColorSelecter>()->ChangeColor(locked);
}

uint32_t HeroLevelLimit(_eCopymapType kind, uint32_t level) {
    const MapLevelData* row = Tables()->GetMapLevelConfig()->GetMapLevelData(kind, level);
    return row ? row->uHeroLimitLevel : Tables()->GetMolinConfig()->_uMolinMaxLevel;
}

void EnterRun(_eActivityType activity, RunTicket ticket, eUIGameWndType opener) {
    Player* player = LocalPlayer();
    if (!player) return;
    // The price is only compared here, not deducted.
    if (player->GetMoney(ticket.money) < ticket.amount)
        return Gui()->ShowWnd(eUIHelpGotoType, opener, ticket.money, ticket.amount);
    if (player->GetBackPackage()->GetEmptySlotAmount() < kRoomForLoot)
        return Gui()->ShowTip(Color::Green(), GameTxt(eCDTAdventureStoreSlotLimit), true);

    const _stPlayerData& data = *player->GetPlayerData();
    const uint32_t step = data.arrActivityPassStep[activity];
    // The table is asked for the level after the last one passed, while the request further down
    // carries `step` itself. Past the last level there is no row, and the call ends without a
    // message.
    const MapLevelData* level =
        Tables()->GetMapLevelConfig()->GetMapLevelData(_stCopymapInfo::getCopymapType(activity), step + 1);
    if (!level) return;
    const auto heroes = player->GetAdventureList(level->uHeroLimitLevel, kMostRunHeroes, true);
    // Too few heroes for a full team ends the attempt before any hero is marked; it also
    // guarantees that `heroes.front()` exists.
    if (heroes.size() < kTeamSlots)
        return Gui()->ShowWnd(eUICommonType, eCDTHeroLevelLimitGoUpgradeAdventure, level->uHeroLimitLevel);

    // Has to happen before ChooseAvatar and SetRunTeam, which both leave out heroes without this
    // mark.
    for (const auto& hero : heroes) hero->GetInfo()->setAdventureTeamer(true);
    const uint32_t idAvatar = ChooseAvatar(*player, *heroes.front());
    Net()->Request_CopymapAction(player, true, eCAEnter, activity, step, idAvatar, data.ucGodEquipmentInstall);
    SetRunTeam(*player, activity);
}

}  // namespace tarnvale
