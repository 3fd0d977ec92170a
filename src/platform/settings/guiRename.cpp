/*
 * Lets the player type a name or draw a random one, then checks it and hands it to the local
 * player. Submitting the field and pressing the create button run the same handler, which reads
 * the text from the field itself.
 */
#include "platform/settings/guiRename.h"

#include "platform/settings/RoleName.h"
#include "ui/framework/Ui.h"

namespace tarnvale {
namespace {

const WindowClass<guiRename> kWindow("layouts/settings/Rename");

}  // namespace

void guiRename::OnCreate() {
    _txtNewRoleInputName = Require<InputField>("Image(Context)/NewRole/NameInput");
    _txtNewRoleInputName->onSubmit.Add([this](const std::string&) { OnClickRename(); });
    CloseOnClick("Image(BG)/Button");
    OnClick("Image(Context)/NewRole/NameInput/Button (RandomName)", [this] { OnClickRandomPlayerName(); });
    OnClick("Image(Context)/NewRole/NameInput/Button (Create)", [this] { OnClickRename(); });
}

void guiRename::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    Gui()->BringToFront(this);
    uiGameWnd::Show(nData1, nData2, nData3);
}

void guiRename::OnClickRandomPlayerName() {
    _txtNewRoleInputName->SetText(Tables()->GetRandomName());
}

void guiRename::OnClickRename() {
    const std::string name = _txtNewRoleInputName->GetText();
    // A fault returns before the change and the close, so the window stays open with the typed
    // text for another try.
    if (const uint32_t fault = FindNameFault(name, eGTDUnlawCharacters)) return Gui()->ShowDialogTip(GameTxt(fault));
    if (LocalPlayer()) LocalPlayer()->ChangeName(name);
    OnClickClose();
}

}  // namespace tarnvale
