/*
 * Hosts the common dialogs as children of one window. ShowCommonInfo turns a kind into a layout
 * template, creates the node and lets FillDialog pass on the data. The window closes itself on the
 * first update that finds no active dialog, so callers open the window and then add a dialog at
 * once. Reward lists share one dialog while it is open. The quick idle and awaken detail dialogs
 * are not created here but found among the window's nodes and shown again.
 */
#include "ui/framework/guiCommon.h"

#include "core/screens/Screens.h"
#include "data/tables/DroptableDataConfig.h"
#include "ui/framework/Ui.h"
#include "ui/framework/dialogs/uiCommonDialog_AwakenDetail.h"
#include "ui/framework/dialogs/uiCommonDialog_LevelUpTip.h"
#include "ui/framework/dialogs/uiCommonDialog_QuickIdle.h"
#include "ui/framework/dialogs/uiCommonDialog_Reward.h"
#include "ui/framework/dialogs/uiCommonDialog_Tip.h"

namespace tarnvale {
namespace {

// Child 0 does not count as a dialog: isAnyDialogShow starts at 1, and tips are inserted at 1 so
// that child 0 stays first.
constexpr int kFirstDialogChild = 1;
constexpr std::string_view kTipTemplate = "CommonTip";

const WindowClass<guiCommon> kWindow("layouts/dialogs/Common");

// Kinds not listed share the tip template. ShowCommonInfo and FillDialog compare the result with
// it to recognise a tip, so a new case here also changes a kind's position and the way it is
// filled.
std::string_view TemplateOf(_eCommonDialogType kind) {
    switch (kind) {
        case eCDTRewardResult: return "CommonReward";
        case eCDTLevelUpTip: return "LevelUpTip";
        case eCDTRaceSummon: return "RaceSummon";
        case eCDTRemainsChest: return "RemiansChest";
        case eCDTTournament: return "Tournament";
        case eCDTFirstIAP: return "FirstIap";
        default: return kTipTemplate;
    }
}

void FillDialog(uiCommonDialog* dialog, _eCommonDialogType kind, int32_t nData1, int32_t nData2,
                const std::string& szTip) {
    if (TemplateOf(kind) == kTipTemplate) return dialog->ShowCommonInfo(kind, nData1, nData2, szTip);
    // The reward dialog gets its content from ShowRewardResult after its node has been returned.
    if (kind == eCDTRewardResult) return;
    dialog->Show(nData1, nData2, 0);
    if (auto* levelUp = dynamic_cast<uiCommonDialog_LevelUpTip*>(dialog)) levelUp->ShowLevelTip(nData1, nData2, szTip);
}

}  // namespace

template <class Dialog>
std::vector<Dialog*> guiCommon::OpenDialogs() const {
    // The dialogs are collected before they are returned, so callers can destroy nodes without
    // disturbing a walk over the children. Only direct, active children count.
    std::vector<Dialog*> dialogs;
    for (const Node* child : GetNode()->Children()) {
        if (Dialog* dialog = child->GetComponent<Dialog>(); dialog && child->IsActiveSelf()) dialogs.push_back(dialog);
    }
    return dialogs;
}

void guiCommon::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    Gui()->BringToFront(this);
    uiGameWnd::Show(nData1, nData2, nData3);
    // Above the marker the first word is a dialog kind and the other two move up to become its
    // data words. At or below it the window opens without a new dialog.
    if (nData1 > eCDTNotCallShowCommonInfoBegin)
        ShowCommonInfo(static_cast<_eCommonDialogType>(nData1), nData2, nData3);
}

void guiCommon::UpdateUIInfo() {
    for (uiCommonDialog* dialog : OpenDialogs<uiCommonDialog>()) {
        if (dialog->IsCreated() && dialog->FollowsPlayerData()) dialog->UpdateUIInfo();
    }
}

// Closing a dialog does not have to close the window too: that happens here once the last one is
// gone.
void guiCommon::OnUpdate() {
    if (!isAnyDialogShow()) OnClickClose();
}

Node* guiCommon::ShowCommonInfo(_eCommonDialogType eType, int32_t nData1, int32_t nData2, const std::string& szTip) {
    Node* node = uiCommonDialog::Create(TemplateOf(eType), GetNode());
    if (!node) return nullptr;
    // Tips are placed right after child 0, ahead of the dialogs already open. eCDTTextDescTop
    // keeps the position it was created in.
    if (TemplateOf(eType) == kTipTemplate && eType != eCDTTextDescTop) node->SetSiblingIndex(kFirstDialogChild);
    if (Node* context = node->Find("Image(Context)")) PlayTransformPopAniamtion(context);
    if (auto* dialog = node->GetComponent<uiCommonDialog>()) FillDialog(dialog, eType, nData1, nData2, szTip);
    return node;
}

void guiCommon::ShowRewardResult(const ItemList& listItem, const std::string& szTitle, uint32_t idGameTxt,
                                 uint32_t uClearFunc, uint32_t idRemainExtra, uint32_t uAddonMask) {
    // While a reward dialog is open, further items are handed to it and no second one is made.
    // Only the list is passed on; the title and the other arguments apply to a new dialog.
    if (const auto open = OpenDialogs<uiCommonDialog_Reward>(); !open.empty())
        return open.front()->AddDelayShow(listItem);
    const Node* node = ShowCommonInfo(eCDTRewardResult);
    if (!node) return;
    auto* dialog = node->Require<uiCommonDialog_Reward>();
    dialog->ShowItemList(listItem, idGameTxt, uClearFunc, idRemainExtra, uAddonMask);
    dialog->SetTitle(szTitle);
}

void guiCommon::CloseRewardResult() {
    for (const uiCommonDialog_Reward* dialog : OpenDialogs<uiCommonDialog_Reward>()) dialog->GetNode()->Destroy();
}

void guiCommon::CloseDialogs() {
    for (const uiCommonDialog* dialog : OpenDialogs<uiCommonDialog>()) {
        // The quick idle and awaken detail dialogs belong to the window and are shown again later.
        const bool permanent = dynamic_cast<const uiCommonDialog_QuickIdle*>(dialog) ||
                               dynamic_cast<const uiCommonDialog_AwakenDetail*>(dialog);
        // Hiding keeps these two nodes in place for ShowAwakenDetail and ShowQuickIdle, which look
        // them up and do not create them.
        permanent ? dialog->GetNode()->SetActive(false) : dialog->GetNode()->Destroy();
    }
}

void guiCommon::ShowGiftBoxInfo(uint32_t idDroptable) {
    const DroptableData* drop = Tables()->GetDroptableConfig()->GetDroptableData(idDroptable);
    // An unknown id is appended to the message, so 1207 appears at its end, and no dialog is
    // opened.
    if (!drop) return Gui()->ShowDialogTip(GameTxt(eGTDDroptableErrorId) + std::to_string(idDroptable));
    constexpr uint32_t kPreview = uiCommonDialog_Reward::kTextPreview;
    ShowRewardResult(drop->GetDropItemViews(), GameTxt(kPreview), kPreview, drop->IsRandomDrop());
}

void guiCommon::ShowAwakenDetail(Molin* m, const RoleAttr& old, bool bSkillUnlock, uint32_t idOldSkill,
                                 uint32_t idNewSkill) {
    auto* dialog = GetNode()->GetComponentInChildren<uiCommonDialog_AwakenDetail>();
    // Without the dialog or the `Molin` nothing is shown; the dialog is activated only after both
    // are known.
    if (!dialog || !m) return;
    SetShown(dialog, true);
    dialog->ShowAwakenDetail(m, old, bSkillUnlock, idOldSkill, idNewSkill);
}

void guiCommon::ShowQuickIdle() {
    if (auto* dialog = GetNode()->GetComponentInChildren<uiCommonDialog_QuickIdle>()) dialog->Show(0, 0, 0);
}

bool guiCommon::isCommonTipShow(_eCommonDialogType eType) const {
    // This compares only the kind and, unlike OpenDialogs, does not ask whether the tip's node is
    // active.
    return std::ranges::any_of(GetNode()->GetComponentsInChildren<uiCommonDialog_Tip>(),
                               [eType](const uiCommonDialog_Tip* tip) { return tip->GetCommonDialogType() == eType; });
}

// Hidden dialogs do not count, so the permanent ones do not keep the window open after
// CloseDialogs.
bool guiCommon::isAnyDialogShow() const {
    for (int i = kFirstDialogChild; i < GetNode()->ChildCount(); ++i) {
        if (GetNode()->Child(i)->IsActiveSelf()) return true;
    }
    return false;
}

void OpenDialog(_eCommonDialogType eType, int32_t nData1, int32_t nData2, const std::string& szTip) {
    Gui()->ShowWnd(eUICommonType);
    Screens().Common().ShowCommonInfo(eType, nData1, nData2, szTip);
}

void OpenGiftBoxInfo(uint32_t idDroptable) {
    Gui()->ShowWnd(eUICommonType);
    Gui()->GetCommonWnd()->ShowGiftBoxInfo(idDroptable);
}

}  // namespace tarnvale
