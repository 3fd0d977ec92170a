// The panels inside the settings window: name, face, language and gift code.
#include "data/tables/GameDataConfig.h"
#include "platform/settings/RoleName.h"
#include "platform/settings/guiSetting.h"
#include "ui/events/guiRirActivity.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

enum FaceTab : int32_t { kTabFaces, kTabFrames };

// The layout holds one button for each of these counts, and a button's position is the index its
// handler receives.
constexpr size_t kFrames = 32;
constexpr size_t kLanguages = 9;

}  // namespace

// Looks up the three overlays and their buttons once and keeps them in members. The other methods
// here use those members directly, so this has to run before any of them.
void guiSetting::BindEditors() {
    _nameInput = _info->Require<InputField>("Image(ChangeName)/NameInput");
    Bind(_info, "Button (EditName)", &guiSetting::OnClickEditName);
    Bind(_info, "Image(ChangeName)/Button (Change)", &guiSetting::OnClickSaveName);
    // Submitting from the input field takes the same path as the Change button.
    _nameInput->onSubmit.Add([this](const std::string&) { OnClickSaveName(); });

    _faceEditor = Require("Image(Context)/Image(FaceEdit)");
    _arrTab = RequireAll<Button>(_faceEditor, "Panel/Tabs/Button ({0})", _UI_TAB_AMOUNT);
    _arrFace = RequireAll<Button>(_faceEditor, "Panel/Faces/Face ({0})", GameDataConfig::kFaces);
    _arrFaceFrame = RequireAll<Button>(_faceEditor, "Panel/Frames/Frame ({0})", kFrames);
    Bind(_info, "Head/Frame", &guiSetting::OnClickShowFaceEdit);
    Bind(_faceEditor, "", &guiSetting::CloseFaceEditor);
    Bind(_faceEditor, "Panel/Button(Ok)", &guiSetting::OnClickFaceEditSave);
    // Each lambda copies i, so a button keeps its own index after the loop has ended.
    for (int32_t i = 0; i < std::ssize(_arrTab); ++i) ResetButton(_arrTab[i], [this, i] { OnClickTab(i); });
    for (uint32_t i = 0; i < GameDataConfig::kFaces; ++i) ResetButton(_arrFace[i], [this, i] { OnClickSelectFace(i); });
    for (uint32_t i = 0; i < kFrames; ++i) ResetButton(_arrFaceFrame[i], [this, i] { OnClickSelectFaceFrame(i); });

    _lanEditor = Require("Image(Context)/Image(LanEdit)");
    _arrLan = RequireAll<Button>(_lanEditor, "Panel/Grid/Cell ({0})/Button", kLanguages);
    Bind(_lanEditor, "", &guiSetting::CloseLanEditor);
    Bind(_lanEditor, "Panel/Button(Ok)", &guiSetting::OnClickLanSelectSave);
    for (uint32_t i = 0; i < kLanguages; ++i) ResetButton(_arrLan[i], [this, i] { OnClickSelectLan(i); });

    _codePanel = Require("Image(Context)/Image(PackCode)");
    Bind(_codePanel, "", &guiSetting::OnClickClosePackCode);
    Bind(_codePanel, "Panel/Button(Ok)", &guiSetting::OnClickGetCodePack);
}

// Swaps the input row with the plain name and its edit button. The field is emptied in both
// directions, so a caller that needs the typed text must read it first, as OnClickSaveName does.
void guiSetting::ShowNameEditor(bool show) {
    _nameInput->SetText("");
    SetShown(_info, "Image(ChangeName)", show);
    SetShown(_info, "Button (EditName)", !show);
    SetShown(_info, "Name", !show);
}

void guiSetting::OnClickEditName() {
    ShowNameEditor(true);
    UpdateUIInfo();
}

void guiSetting::OnClickSaveName() {
    const std::string name = _nameInput->GetText();
    Player* player = LocalPlayer();
    // Saving an empty name works as a cancel.
    if (name.empty() || !player) return ShowNameEditor(false);
    // FindNameFault gives 0 for an acceptable name and otherwise the id of the text to show. The
    // editor stays open on a fault, so the player can correct what was typed.
    if (const uint32_t fault = FindNameFault(name, eGTDNameBad)) return Gui()->ShowDialogTip(GameTxt(fault));
    ShowNameEditor(false);
    // The diamond check applies only once the eChangeNameFlag bit is set; with the bit clear, the
    // change goes ahead whatever the balance. Holding exactly the cost is enough: at a cost of
    // 100, 100 passes and 99 is refused.
    const bool paid = player->GetPlayerData()->uMyFlag & GobalFun::GetBitsMask(eChangeNameFlag);
    if (paid && player->GetDiamond() < Tables()->GetGameConfig()->_uChangeNameCostDiamond) {
        return Gui()->ShowDialogTip(GameTxt(eGTDDiamondLess));
    }
    player->ChangeName(name);
}

void guiSetting::OnClickShowFaceEdit() {
    if (!LocalPlayer()) return;
    SetShown(_faceEditor, true);
    // The editor works on copies of the current face and frame, so closing it without Ok leaves
    // the player's record alone. _idxMenuTab is not reset, so the panel opens again on the tab
    // last used.
    _idxSelectFace = LocalPlayer()->GetPlayerData()->GetFaceId();
    _idxSelectFrame = LocalPlayer()->GetPlayerData()->GetFaceFrame();
    UpdateFaceEditor();
}

void guiSetting::CloseFaceEditor() {
    SetShown(_faceEditor, false);
}

// Redraws the whole panel from _idxMenuTab, _idxSelectFace and _idxSelectFrame. The click handlers
// change one of these and call this, so no handler touches a node itself.
void guiSetting::UpdateFaceEditor() {
    if (!LocalPlayer()) return;
    SelectTab(_arrTab, _idxMenuTab);
    SetSprite(_faceEditor, "Panel/Head/Face", guiManager::GetFaceIcon(_idxSelectFace));
    SetSprite(_faceEditor, "Panel/Head/Frame", guiManager::GetFaceFrame(_idxSelectFrame));
    SetShown(_faceEditor, "Panel/Faces", _idxMenuTab == kTabFaces);
    SetShown(_faceEditor, "Panel/Frames", _idxMenuTab == kTabFrames);
    SelectTab(_arrFace, _idxSelectFace, "Select");
    SelectTab(_arrFaceFrame, _idxSelectFrame, "Select");
    for (uint32_t i = 0; i < GameDataConfig::kFaces; ++i)
        SetSprite(_arrFace[i]->GetNode(), "", guiManager::GetFaceIcon(i));
    for (uint32_t i = 0; i < kFrames; ++i) {
        SetSprite(_arrFaceFrame[i]->GetNode(), "Picture", guiManager::GetFaceFrame(i));
        // The lock is only a picture: a locked frame can still be chosen and previewed, and
        // OnClickFaceEditSave refuses it.
        SetShown(_arrFaceFrame[i]->GetNode(), "Lock", !LocalPlayer()->IsUnlockFaceFrame(i));
    }
}

void guiSetting::OnClickTab(int32_t tab) {
    _idxMenuTab = tab;
    UpdateFaceEditor();
}

void guiSetting::OnClickSelectFace(uint32_t face) {
    _idxSelectFace = face;
    UpdateFaceEditor();
}

void guiSetting::OnClickSelectFaceFrame(uint32_t frame) {
    _idxSelectFrame = frame;
    UpdateFaceEditor();
}

void guiSetting::OnClickFaceEditSave() {
    const Player* player = LocalPlayer();
    if (!player) return;
    if (!player->IsUnlockFaceFrame(_idxSelectFrame)) return Gui()->ShowDialogTip(GameTxt(eGTDFaceUnlock));
    // Face, frame and the frame's unlock count are packed into one number, and that same number
    // goes into the record and to the server.
    const uint32_t face =
        GobalFun::GetFaceAndFrame(_idxSelectFrame, _idxSelectFace, player->GetUnlockFaceFrameTimes(_idxSelectFrame));
    // The record changes before the server answers, so the two redraws below already show the new
    // face.
    player->GetPlayerData()->uFace = face;
    Net()->Request_Action(actionChangeFace, face);
    CloseFaceEditor();
    UpdateUIInfo();
    Gui()->UpdateWnd(eUINavFrame);
}

void guiSetting::OnClickLanEditor() {
    SetShown(_lanEditor, true);
    // Language codes start at 1 and button indexes at 0. Code 3 selects button 2, and
    // OnClickSelectLan turns that back into 3 for _uCurrentLanSelect.
    OnClickSelectLan(Tables()->GetLanguageCode() - 1);
}

void guiSetting::CloseLanEditor() {
    SetShown(_lanEditor, false);
}

void guiSetting::OnClickSelectLan(uint32_t index) {
    _uCurrentLanSelect = index + 1;
    SelectTab(_arrLan, index, "check");
}

void guiSetting::OnClickLanSelectSave() {
    Gui()->ShowDialogTip(GameTxt(eGTDNotFanyi));
    CloseLanEditor();
}

void guiSetting::OnClickPackCodeShowLayer() {
    SetShown(_codePanel, true);
    // The field is emptied at each opening, so the previous code does not show again.
    _codePanel->Require<InputField>("Panel/CodeInput")->SetText("");
}

void guiSetting::OnClickClosePackCode() {
    SetShown(_codePanel, false);
}

// Sends the code as typed and closes the panel at once, without waiting for the answer.
void guiSetting::OnClickGetCodePack() {
    Gui()->GetRirActivity()->RequestCommandGet(_codePanel->Require<InputField>("Panel/CodeInput")->GetText());
    OnClickClosePackCode();
}

}  // namespace tarnvale
