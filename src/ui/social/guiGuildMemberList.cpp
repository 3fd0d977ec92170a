/*
 * Shows the guild's members in a recycling list and draws the cells for members and for
 * applicants. The window supplies only the number of rows; each cell then looks up its own record
 * by index. The member cell serves several windows, so it picks both its data and its labels by
 * which of them are showing. Cells are reused while scrolling, so each draw has to replace the
 * texts, visibility and click handlers of the row before. Clicks either open a confirmation dialog
 * or send the server a request.
 */
#include "ui/social/guiGuildMemberList.h"

#include "ui/social/SocialUi.h"
#include "ui/social/guiGuildBoss.h"
#include "ui/social/guiGuildInfo.h"

namespace tarnvale {

using namespace social;

namespace {

const WindowClass<guiGuildMemberList> kWindow("layouts/social/GuildMemberList");
const LayoutComponent<uiGuildMemberCellCallback> kMemberCell("uiGuildMemberCellCallback");
const LayoutComponent<uiGuildApplyCell> kApplyCell("uiGuildApplyCell");

constexpr uint32_t kMinute = Calendar::kSecondsPerMinute;
constexpr uint32_t kDay = Calendar::kSecondsPerDay;

// One step of the scale that turns the time since a member was last seen into a text.
struct Absence {
    uint32_t longerThan;
    uint32_t idText;  ///< 0 for no text.
};
// Ordered from the longest absence to the shortest, because DrawAbsence takes the first row that
// fits. In the opposite order, everybody gone for more than ten minutes would get the last text.
constexpr Absence kAbsences[] = {
    {5 * kDay, 0},
    {4 * kDay, eGTDGuildMemberOnline7},
    {3 * kDay, eGTDGuildMemberOnline6},
    {2 * kDay, eGTDGuildMemberOnline5},
    {kDay, eGTDGuildMemberOnline4},
    {60 * kMinute, eGTDGuildMemberOnline3},
    {30 * kMinute, eGTDGuildMemberOnline2},
    {10 * kMinute, eGTDGuildMemberOnline},
};

// Finds the first limit that the absence exceeds. For a member last seen 60 hours ago the rows of
// 5, 4 and 3 days fail and the row of 2 days gives the text; beyond 5 days the label is empty.
void DrawAbsence(Text* label, uint32_t lastSeen) {
    for (const auto& [longerThan, idText] : kAbsences) {
        if (lastSeen < Kernel()->GetServerTime() - longerThan) return label->SetText(idText ? GameTxt(idText) : "");
    }
    // Seen within the last ten minutes. The layout's own text is put back, since a reused cell may
    // still hold the text of another member.
    label->SetText(label->AuthoredText());
}

// Finds the member for a row. While the guild information window is showing, the guild is the one
// viewed there; otherwise it is the player's own. While the boss window is showing, its order by
// damage replaces the guild's order. Null when there is no such guild, and the caller must also
// expect null for the row.
const _stRankPlayerBase* MemberAt(int idx) {
    const _stGuildInfo* guild = Gui()->IsWndShow(eUIGuildInfoType)
                                    ? Kernel()->GetGuildSearchInfo(Gui()->GetGuildInfoWnd()->GetCurrentGuildId())
                                    : Kernel()->GetGuildInfo();
    if (!guild) return nullptr;
    return Gui()->IsWndShow(eUIGuildBossType) ? Gui()->GetGuildBossWnd()->GetGuildMemberByBossScoreSort(idx)
                                              : guild->GetGuildMemberByIDX(idx);
}

// Clicking a member offers a kick only from the guild hall, for a viewer who holds a guild job,
// and not on the viewer's own row.
bool MayAskToKick(uint32_t idMember) {
    const Player* player = LocalPlayer();
    return player && Gui()->IsWndShow(eUIGuildLobbyType) && player->GetPlayerData()->ucGuildJob != eGuildJobNone &&
           idMember != player->GetRoleId();
}

}  // namespace

void guiGuildMemberList::OnCreate() {
    _lvsGuildMember = Require<RecyclingList>("Image(Context)/Image (Info)/Image(List)/List");
    _btnExitGuild = OnClick("Image(Context)/Image (Info)/Button(Exit)", [this] { OnClickExitGuild(); });
    GetNode()->Require<Button>()->onClick.Add([this] { OnClickClose(); });
    CloseOnClick("Image(Context)/Image (Info)/Image(BG)/Button");
}

void guiGuildMemberList::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void guiGuildMemberList::UpdateUIInfo() {
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    if (!IsShowing() || !LocalPlayer() || !guild) return;
    // The leader gets the hint in place of the exit button; exactly one of the two is visible.
    SetShown(_btnExitGuild, LocalPlayer()->GetPlayerData()->ucGuildJob != eGuildJobLeader);
    SetShown(GetNode(), "Image(Context)/Image (Info)/Hint", !IsShown(_btnExitGuild));
    FillList(_lvsGuildMember, guild->GetGuildMemberAmount(), true);
}

void guiGuildMemberList::OnClickExitGuild() {
    Gui()->ShowWnd(eUICommonType, eCDTBreakGuild);
}

void uiGuildMemberCellCallback::ScrollCellIndex(int idx) {
    const _stRankPlayerBase* member = MemberAt(idx);
    if (!member) return;
    const Node* cell = GetNode();
    Button* button = cell->Require<Button>();
    // Cleared even when no new handler follows, or a reused cell would still offer to kick the
    // member it showed before.
    button->onClick.RemoveAll();
    // Captures the id rather than the record, so a later click does not depend on the record still
    // being there.
    if (MayAskToKick(member->idRole)) ResetButton(button, [this, id = member->idRole] { OnClickKickMember(id); });

    DrawHead(cell, member->uFace);
    SetText(cell, "Text(Name)", Literal(member->szName));
    FormatFill(cell, "TextMeshPro Text (level)", member->uLevel);
    FormatFill(cell, "TextMeshPro Text (bossscore)", member->GetGuildBossDamageScore());
    FormatFill(cell, "TextMeshPro Text (power)", member->uTeamPower);
    FormatFill(cell, "TextMeshPro Text (score)", member->GetGuildScore());
    DrawAbsence(cell->Require<Text>("TextMeshPro Text (online)"), member->uKeyExt1);

    // Must follow the same test as MemberAt, so that rows sorted by damage also show the damage.
    // The ranking hides power, score, absence and the leader's mark.
    const bool byDamage = Gui()->IsWndShow(eUIGuildBossType);
    SetShown(cell, "TextMeshPro Text (bossscore)", byDamage);
    SetShown(cell, "TextMeshPro Text (job)", !byDamage && member->GetJob() == eGuildJobLeader);
    for (const char* label : {"TextMeshPro Text (power)", "TextMeshPro Text (score)", "TextMeshPro Text (online)"})
        SetShown(cell, label, !byDamage);
    NameCell(idx);
}

// Opens the confirmation dialog with the member's id; no request is sent from here.
void uiGuildMemberCellCallback::OnClickKickMember(uint32_t idMember) {
    Gui()->ShowWnd(eUICommonType, eCDTKickGuildMember, static_cast<int32_t>(idMember));
}

void uiGuildApplyCell::ScrollCellIndex(int idx) {
    const _stGuildApply* applicant = Kernel()->GetGuildApplyPlayerInfoByIDX(idx);
    if (!applicant) return;
    const Node* cell = GetNode();
    SetText(cell, "Text(Name)", Literal(applicant->szName));
    DrawHead(cell, applicant->uFace);
    FormatFill(cell, "TextMeshPro Text (power)", applicant->uLev, applicant->uPower);
    FormatFill(cell, "TextMeshPro Text (time)",
               GobalFun::GetTimeTextByPass(static_cast<int32_t>(Kernel()->GetServerTime() - applicant->uTime)));
    // Both buttons keep the id of the applicant drawn here, not the row index, which may stand for
    // somebody else once the list changes.
    ResetButton(Require<Button>("Button(Reject)"),
                [this, id = applicant->idPlayer] { OnClickApplyerAccept(id, false); });
    ResetButton(Require<Button>("Button(Accept)"),
                [this, id = applicant->idPlayer] { OnClickApplyerAccept(id, true); });
    NameCell(idx);
}

// Sends the decision without touching the list; the row stays until it is redrawn from new data.
void uiGuildApplyCell::OnClickApplyerAccept(uint32_t idApplicant, bool bAccept) {
    Net()->Request_Action(bAccept ? actionGuildWApplyAccept : actionGuildWApplyReject, idApplicant);
}

}  // namespace tarnvale
