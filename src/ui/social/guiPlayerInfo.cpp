/*
 * Shows a player's profile, with its team, god weapons and talents, and offers a complaint and a
 * moderator's panel. RequestPlayerInfo draws a record from the kernel's pool at once if there is
 * one, and otherwise asks the server. ShowInfo draws a record and stores its role id, which the
 * complaint and moderation buttons then act on, so a profile has to be shown before they mean
 * anything.
 */
#include "ui/social/guiPlayerInfo.h"

#include <numeric>

#include "data/tables/InbornConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/widgets/ValueWidgets.h"
#include "ui/social/SocialUi.h"

namespace tarnvale {

using namespace social;

namespace {

const WindowClass<guiPlayerInfo> kWindow("layouts/social/PlayerInfo");

/// By the button of the moderator's panel.
constexpr uint32_t kModerationCodes[] = {1, 24, 3650, 0, 8888, 9999};
// Clicks on the title that are ignored before the moderator's panel may appear.
constexpr uint32_t kTapsBeforePanel = 10;
// Frames between two redraws of the clock, to avoid formatting its text on every frame.
constexpr uint32_t kClockFrames = 10;

// Draws one weapon with its level and gems. At level 0 the weapon counts as not owned: it gets the
// other icon and colour, and its gem icons stay hidden whatever the record holds.
void DrawGodWeapon(const Node* slot, const _stRoleInfo& role, uint32_t type) {
    const uint32_t level = role.arrGodEquipmentLevel[type];
    SetSprite(slot, "Icon", guiManager::GetGodWeaponIcon(static_cast<int32_t>(type), level > 0));
    FormatFill(slot, "TextMeshPro Text(lev)", level);
    slot->Require<uiColorSelecter>("TextMeshPro Text(lev)")->ChangeColor(level == 0 ? 1 : 0);
    for (size_t socket = 0; socket < role.arrGodEquipmentGem[type].size(); ++socket) {
        const ItemData* gem =
            level > 0 ? Tables()->GetItemConfig()->GetItemData(role.arrGodEquipmentGem[type][socket]) : nullptr;
        Image* icon = slot->Require<Image>(Format("Image (gems)/slot ({0})/icon", socket));
        // Also hides the icon for a socket whose id has no item data, so no gem of the previously
        // shown player remains.
        SetShown(icon, gem != nullptr);
        if (gem) icon->SetSprite(gem->GetIcon());
    }
}

}  // namespace

void guiPlayerInfo::OnCreate() {
    GetNode()->Require<Button>()->onClick.Add([this] { OnClickClose(); });
    CloseOnClick("Image(Context)/Image(BG)/Button");
    OnClick("Image(Context)/Image(BG)/TextMeshPro Text", [this] { OnClickShowGM(); });
    _tfInfo = Require("Image(Context)/Image(Info)");
    _btnComplainPlayer =
        OnClick("Image(Context)/Image(Info)/TextMeshPro Text (Complain)", [this] { OnClickComplain(); });
    _arrTeamer = RequireAll<Button>(_tfInfo, "Grid(Team)/uiMolinSlot ({0})", kTeamSlots);
    _tfGMOP = _tfInfo->Require("Image (GM)");
    for (size_t idx = 0; idx < std::size(kModerationCodes); ++idx)
        _tfGMOP->Require<Button>(Format("Button ({0})", idx))->onClick.Add([this, idx] { OnClickGMOP(idx); });
    SetShown(_tfGMOP, false);
    // Draws the time once at creation, since OnUpdate does so only on some frames.
    DrawClock();
}

void guiPlayerInfo::OnUpdate() {
    if (EveryNthFrame(kClockFrames)) DrawClock();
}

void guiPlayerInfo::DrawClock() {
    FormatFill(_tfInfo, "TextMeshPro Text(time)", Kernel()->GetServerDateTimeString());
}

// Opens the window only if the record is already in the pool. Otherwise the id is remembered and
// requested, and this method shows nothing yet.
void guiPlayerInfo::RequestPlayerInfo(uint32_t idRole) {
    if (const std::shared_ptr<_stRoleInfo> known = Kernel()->GetPlayerInfoFromPool(idRole)) {
        Gui()->ShowWnd(eUIPlayerInfoType);
        return ShowInfo(known);
    }
    _idLastRequestPlayer = idRole;
    Net()->Request_Action(actionWRequestPlayerInfo, idRole);
}

void guiPlayerInfo::ShowInfo(const std::shared_ptr<_stRoleInfo>& roleinfo) {
    // Cleared first, even if there is no local player and nothing gets drawn, so the request no
    // longer counts as pending.
    _idLastRequestPlayer = 0;
    if (!LocalPlayer()) return;
    const _stRoleInfo& role = *roleinfo;
    _idShow = role.idRole;
    SetText(_tfInfo, "Text(Name)", Literal(role.szName));
    DrawHead(_tfInfo, role.uFace);
    FormatFill(_tfInfo, "TextMeshPro Text (level)", role.uLevel);
    FormatFill(_tfInfo, "Text (guild)", Literal(role.szGuildName));
    SetShown(_btnComplainPlayer, _idShow != LocalPlayer()->GetRoleId());
    // The sum of the talent levels beside the highest possible sum: levels 3, 0 and 5 with a
    // maximum of 10 each show 8 and 30.
    FormatFill(_tfInfo, "TextMeshPro Text(inborntotallev)",
               std::accumulate(role.arrInbornLevel.begin(), role.arrInbornLevel.end(), 0u),
               Tables()->GetInbornConfig()->_uInbornMaxLevel * role.arrInbornLevel.size());
    FormatFill(_tfInfo, "TextMeshPro Text(maplev)", guiManager::GetLevelFormat(role.uCampaignLevel));
    DrawTeam(role);
    // Starts at 1, so entry 0 of the level array is not drawn and the layout's images are numbered
    // from 1.
    for (uint32_t type = 1; type < role.arrGodEquipmentLevel.size(); ++type)
        DrawGodWeapon(_tfInfo->Require(Format("Image (GodWeapons)/Image ({0})", type)), role, type);
}

// Builds the player's PvP team for display. The record is copied because its hero list is cleared
// for the temporary side, and the one passed in must stay as it is. The side is created before the
// heroes, which get a pointer to it.
void guiPlayerInfo::DrawTeam(const _stRoleInfo& role) {
    // The heroes take their talents, blessings and resonance from a side of their own, not from the viewer.
    auto record = std::make_shared<_stRoleInfo>(role);
    record->listMolin.clear();
    const auto side = std::make_shared<IPlayer>();
    side->Create(std::move(record));
    std::vector<std::shared_ptr<IMolin>> team;
    for (const auto& info : role.arrPVPTeamInfo) {
        auto hero = std::make_shared<Molin>(side.get());
        // An id of 0 is an empty place. Such places and heroes that fail to be created are left
        // out, so the rest move up: a hero in the first and third place fills the first two slots.
        if (info->id != 0 && hero->Create(std::make_shared<_stMolinInfo>(*info))) team.push_back(std::move(hero));
    }
    UpdateTeamSlotInfo(team, _arrTeamer, true);
}

void guiPlayerInfo::OnClickComplain() {
    // Repeats the test that hides the button, so players cannot report themselves, and passes the
    // id on to a confirmation dialog.
    if (LocalPlayer() && _idShow != LocalPlayer()->GetRoleId())
        Gui()->ShowWnd(eUICommonType, eCDTComplainConfirm, static_cast<int32_t>(_idShow));
}

void guiPlayerInfo::OnClickShowGM() {
    // The count rises on each click, even without a player. The value before the increment is
    // compared, so the first ten clicks do nothing and the eleventh is the first to go on.
    if (_uClickGMTimes++ < kTapsBeforePanel || !LocalPlayer()) return;
    // The clicks alone are not enough; the player's own flags must carry the GM bit.
    if (LocalPlayer()->GetPlayerData()->uMyFlag & GobalFun::GetBitsMask(eGMFlag)) SetShown(_tfGMOP, true);
}

// Sends the code that belongs to the button for the player now shown. The panel closes in either
// case, so a further action needs another click on the title.
void guiPlayerInfo::OnClickGMOP(size_t idx) {
    if (idx < std::size(kModerationCodes))
        Net()->Request_Action(actionComplainPlayerTalk, 0, _idShow, 0, kModerationCodes[idx]);
    SetShown(_tfGMOP, false);
}

}  // namespace tarnvale
