/*
 * Shows one guild from the last search and sends the request to join it. Show keeps only the
 * guild's id; drawing and joining both look the guild up again by that id, so if it has dropped
 * out of the results, nothing is drawn or sent.
 */
#include "ui/social/guiGuildInfo.h"

#include "platform/ChannelInterface.h"
#include "ui/social/SocialUi.h"

namespace tarnvale {

using namespace social;

namespace {

const WindowClass<guiGuildInfo> kWindow("layouts/social/GuildInfo");

}  // namespace

void guiGuildInfo::OnCreate() {
    _tfInfo = Require("Image(Context)/Image (Info)");
    _txtGuildLan = _tfInfo->Require<Text>("Grid/TextMeshPro Text (1)/TextMeshPro Text");
    // One label for each join type from 0 to eGuildApplyClose, so that the guild's ucApplyType can
    // serve as the index.
    _arrGuildJoinVerifyType =
        RequireAll(_tfInfo, "Grid/TextMeshPro Text (2)/TextMeshPro Text ({0})", eGuildApplyClose + 1);
    _lvsGuildMember = Require<RecyclingList>("Image(Context)/List");
    CloseOnClick("Image(Context)/Button(Back)");
    OnClick("Image(Context)/Button(join)", [this] { OnClickJoin(); });
}

void guiGuildInfo::Show(int32_t idGuild, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(idGuild, nData2, nData3);
    _idGuild = static_cast<uint32_t>(idGuild);
    if (Channel()->IsCNCP()) SetShown(_tfInfo, "Grid/TextMeshPro Text (1)", false);
    UpdateUIInfo();
}

void guiGuildInfo::UpdateUIInfo() {
    const _stGuildInfo* guild = Kernel()->GetGuildSearchInfo(_idGuild);
    if (!IsShowing() || !LocalPlayer() || !guild) return;
    DrawGuildSummary(_tfInfo, *guild);
    SetText(_tfInfo, "Grid/TextMeshPro Text (0)/TextMeshPro Text", ToText(guild->uApplyLevelLimit));
    // Cuts the text at its first null character, so padding after it is not drawn. Without one,
    // find gives npos and substr keeps the whole string.
    _txtGuildLan->SetText(Literal(guild->szLan.substr(0, guild->szLan.find('\0'))));
    ShowOnly(_arrGuildJoinVerifyType, guild->ucApplyType);
    SetText(_tfInfo, "Grid/TextMeshPro Text (3)/TextMeshPro Text", ToText(guild->ucMemCnt));
    UpdateList(_lvsGuildMember, guild->GetGuildMemberAmount());
}

void guiGuildInfo::OnClickJoin() {
    const Player* player = LocalPlayer();
    const _stGuildInfo* guild = Kernel()->GetGuildSearchInfo(_idGuild);
    if (!player || !guild) return;
    if (guild->ucApplyType == eGuildApplyClose) return Inform(GameTxt(eGTDGuildCloseApply));
    // A level equal to the limit is enough: with a limit of 30, level 29 is refused and 30 goes
    // on.
    if (player->GetLevel() < guild->uApplyLevelLimit) return Inform(GameTxt(eGTDPlayerLevelLess));
    Net()->Request_Action(actionGuildWApplyJoin, _idGuild);
    Inform(GameTxt(eGTDGuildApplyHasSend));
}

}  // namespace tarnvale
