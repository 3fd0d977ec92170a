// The guild hall's panel for leaders and administrators.
#include "engine/base/Strings.h"
#include "ui/social/SocialUi.h"
#include "ui/social/guiGuildLobby.h"

namespace tarnvale {

using namespace social;

namespace {

constexpr uint32_t kJoinLevelStep = 5;
constexpr uint32_t kHighestJoinLevel = 150;

}  // namespace

void guiGuildLobby::BindAdmin() {
    // The layer around the panel is itself a button, so a click on it closes the panel and thereby
    // saves.
    _tfAdminWnd = OnClick("Image(Context)/Image (Admin)", [this] { OnClickCloseAdmin(); })->GetNode();
    const std::string panel = "Image(Context)/Image (Admin)/Image(Info)/";
    _inputAdminDesc = Require<InputField>(panel + "Input (notice)");
    _arrAdminJoinType =
        RequireAll(GetNode(), panel + "Grid/TextMeshPro Text (2)/TextMeshPro Text ({0})", eGuildApplyClose + 1);
    _lvsAdminAppler = Require<RecyclingList>(panel + "List");
    OnClick(panel + "Image(BG)/Button", [this] { OnClickCloseAdmin(); });
    OnClick(panel + "Button (Next)", [this] { OnClickAdminNextIcon(); });
    OnClick(panel + "Button (Pre)", [this] { OnClickAdminPreIcon(); });
    OnClick(panel + "Grid/TextMeshPro Text (0)/Button (pre)", [this] { OnClickAdminLimitLevelDec(); });
    OnClick(panel + "Grid/TextMeshPro Text (0)/Button (next)", [this] { OnClickAdminLimitLevelAdd(); });
    OnClick(panel + "Grid/TextMeshPro Text (2)/Button (pre)", [this] { OnClickAdminJoinTypePre(); });
    OnClick(panel + "Grid/TextMeshPro Text (2)/Button (next)", [this] { OnClickAdminJoinTypeNext(); });
    // Both buttons lead to OnClickBreakGuild; UpdateAdminUIInfo decides which of them is visible.
    _btnBreakGuild = OnClick(panel + "Image (op)/Button(Break)", [this] { OnClickBreakGuild(); });
    _btnBreakExitGuild = OnClick(panel + "Image (op)/Button(Exit)", [this] { OnClickBreakGuild(); });
    _btnRejectAllApply = OnClick(panel + "Image (op)/Button(RejectAll)", [this] { OnClickRejectAllApply(); });
}

void guiGuildLobby::OnClickAdmin() {
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    if (!LocalPlayer() || !guild) return;
    SetShown(_tfAdminWnd, true);
    _inputAdminDesc->SetText(guild->szDesc);
    // Starting from the guild's present values means that closing an untouched panel finds no
    // difference and sends no settings.
    _idAdminGuildIcon = guild->ucIcon;
    _uAdminLimitJoinLevel = guild->uApplyLevelLimit;
    _uAdminJoinType = guild->ucApplyType;
    _strAdminNotice = guild->szDesc;
    UpdateAdminUIInfo();
}

// Draws the working copies, not the guild's values, so an update that arrives during editing does
// not undo the choices. The notice field is left out for the same reason: rewriting it would wipe
// what is being typed.
void guiGuildLobby::UpdateAdminUIInfo() {
    const Node* panel = _tfAdminWnd->Require("Image(Info)");
    SetSprite(panel, "Icon", guiManager::GetGuildIcon(_idAdminGuildIcon));
    SetText(panel, "Grid/TextMeshPro Text (0)/TextMeshPro Text", ToText(_uAdminLimitJoinLevel));
    ShowOnly(_arrAdminJoinType, _uAdminJoinType);

    const uint32_t applicants = Kernel()->GetGuildApplyAmount();
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    // Missing guild data counts as being alone.
    const bool alone = !guild || guild->GetGuildMemberAmount() <= 1;
    FillList(_lvsAdminAppler, applicants, true);
    SetShown(panel, "Empty", applicants == 0);
    // One button shows at a time. With three applicants it is the rejection; with none, a guild of
    // one member shows Break and a guild of eight shows Exit. Applicants therefore have to be
    // dealt with before the other two appear.
    SetShown(_btnRejectAllApply, applicants > 0);
    SetShown(_btnBreakExitGuild, applicants == 0 && !alone);
    SetShown(_btnBreakGuild, applicants == 0 && alone);
}

// A step that changes nothing redraws nothing, so the applicant list stays where it was scrolled.
void guiGuildLobby::OnClickAdminNextIcon() {
    // Adds to the index instead of subtracting from the limit; the last valid icon is
    // _GUILD_ICON_MAX_ - 1.
    if (_idAdminGuildIcon + 1 >= _GUILD_ICON_MAX_) return;
    ++_idAdminGuildIcon;
    UpdateAdminUIInfo();
}

void guiGuildLobby::OnClickAdminPreIcon() {
    if (_idAdminGuildIcon == 0) return;
    --_idAdminGuildIcon;
    UpdateAdminUIInfo();
}

void guiGuildLobby::OnClickAdminLimitLevelAdd() {
    // From 145 one click reaches 150, and the next does nothing.
    if (_uAdminLimitJoinLevel >= kHighestJoinLevel) return;
    _uAdminLimitJoinLevel += kJoinLevelStep;
    UpdateAdminUIInfo();
}

void guiGuildLobby::OnClickAdminLimitLevelDec() {
    // Compares with the step rather than with 0, because the level is unsigned: 5 goes down to 0,
    // while 3 stays at 3 instead of wrapping round.
    if (_uAdminLimitJoinLevel < kJoinLevelStep) return;
    _uAdminLimitJoinLevel -= kJoinLevelStep;
    UpdateAdminUIInfo();
}

void guiGuildLobby::OnClickAdminJoinTypeNext() {
    // eGuildApplyClose is the last type and the last label, so going further would leave none to
    // show.
    if (_uAdminJoinType >= eGuildApplyClose) return;
    ++_uAdminJoinType;
    UpdateAdminUIInfo();
}

void guiGuildLobby::OnClickAdminJoinTypePre() {
    if (_uAdminJoinType == 0) return;
    --_uAdminJoinType;
    UpdateAdminUIInfo();
}

// Checks first, then sends, then hides. A refused notice returns before any request, so the panel
// stays open with the text to be corrected and the other settings are held back too.
void guiGuildLobby::OnClickCloseAdmin() {
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    if (!LocalPlayer() || !guild) return;
    const std::string notice = _inputAdminDesc->GetText();
    // Measured in bytes, and exactly kTextBytes is already too long.
    if (notice.size() >= kTextBytes) return Warn(GameTxt(eGTDGuildContextToolLong));
    if (Tables()->CheckBadName(notice)) return Warn(GameTxt(eGTDUnlawCharacters));
    _strAdminNotice = notice;
    // The three settings travel in one request, so a change to any of them sends them all.
    if (_idAdminGuildIcon != guild->ucIcon || _uAdminLimitJoinLevel != guild->uApplyLevelLimit ||
        _uAdminJoinType != guild->ucApplyType)
        Net()->Request_Action(actionGuildWSetJoinSetting, _uAdminJoinType, _uAdminLimitJoinLevel, _idAdminGuildIcon);
    // The notice has its own request, so a new text alone does not resend the settings.
    if (!EqualsIgnoreCase(notice, guild->szDesc))
        Net()->Request_Action(actionGuildWSetNotify, 0, 0, 0, 0, 0, 0, notice, kTextBytes);
    SetShown(_tfAdminWnd, false);
}

void guiGuildLobby::OnClickRejectAllApply() {
    // kAll takes the place of a single applicant. Nothing is redrawn here; the list changes with
    // the next update of the panel.
    Net()->Request_Action(actionGuildWApplyReject, GameKernel::kAll);
}

void guiGuildLobby::OnClickBreakGuild() {
    // Only opens the dialog; no request to leave or break up the guild is sent from here.
    Gui()->ShowWnd(eUICommonType, eCDTBreakGuild);
}

}  // namespace tarnvale
